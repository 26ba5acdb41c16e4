/*
 * Reads the requested faults straight from the environment on every call and caches nothing. The
 * numeric settings share one strict parser that treats a malformed value as unset, so a mistyped
 * number leaves its fault switched off.
 */
#include "fault_injection.h"

#include <cerrno>
#include <cstdlib>

namespace {

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::chrono::milliseconds FaultInjection::startDelay()
{
    const auto value = _integer("KORVEX_SIM_START_DELAY_MS");
    // Unset, malformed, zero and negative values all become zero, so a caller needs no separate
    // case for "no delay".
    return std::chrono::milliseconds(value && *value > 0 ? *value : 0);
}

std::chrono::milliseconds FaultInjection::stopDelay()
{
    const auto value = _integer("KORVEX_SIM_STOP_DELAY_MS");
    return std::chrono::milliseconds(value && *value > 0 ? *value : 0);
}

std::optional<std::string> FaultInjection::startError()
{
    const char *value = std::getenv("KORVEX_SIM_START_ERROR");
    // A variable that is set but empty injects no error.
    if (!value || !*value)
        return std::nullopt;
    return std::string(value);
}

bool FaultInjection::startHangs()
{
    const auto value = _integer("KORVEX_SIM_START_HANG");
    // Any number but zero switches it on. A word such as "yes" does not parse and leaves it off.
    return value && *value != 0;
}

std::optional<std::chrono::seconds> FaultInjection::reconnectingAfter()
{
    const auto value = _integer("KORVEX_SIM_RECONNECTING_AFTER_S");
    // Zero is valid and means from the very start; a negative number switches the fault off.
    if (!value || *value < 0)
        return std::nullopt;
    return std::chrono::seconds(*value);
}

FaultInjection::ExportFault FaultInjection::exportFault(std::string_view exportName)
{
    const char *value = std::getenv("KORVEX_SIM_FAIL_EXPORT");
    if (!value)
        return ExportFault::None;
    std::string_view list(value);
    // For "KorvexGetStats:null, KorvexStopTunnel" the first name gets a null result and the
    // second, once trimmed, the failure result. If a name is listed twice, the first usable entry
    // wins.
    while (!list.empty()) {
        const auto comma = list.find(',');
        auto entry = trimmed(list.substr(0, comma));
        // The list is shortened before the entry is examined, so the continue below still moves on
        // to the next entry.
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);

        auto fault = ExportFault::ErrorResult;
        if (const auto colon = entry.find(':'); colon != std::string_view::npos) {
            // An entry with any other suffix is skipped entirely and does not fall back to the
            // failure result.
            if (trimmed(entry.substr(colon + 1)) != "null")
                continue;
            fault = ExportFault::NullResult;
            entry = trimmed(entry.substr(0, colon));
        }
        if (entry == exportName)
            return fault;
    }
    return ExportFault::None;
}

std::string FaultInjection::failureText(std::string_view exportName)
{
    return "simulated failure: " + std::string(exportName);
}

std::optional<long long> FaultInjection::_integer(const char *name)
{
    const char *value = std::getenv(name);
    if (!value || !*value)
        return std::nullopt;
    // strtoll signals overflow only through errno, so an older error must be cleared first.
    errno = 0;
    char *end = nullptr;
    const long long number = std::strtoll(value, &end, 10);
    // The whole text must be consumed: "5s" is refused, not read as 5.
    if (errno != 0 || *end != '\0')
        return std::nullopt;
    return number;
}
