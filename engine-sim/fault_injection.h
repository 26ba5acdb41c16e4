#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// Faults a developer or a test asks for through environment variables; each
// is read when the call that it affects arrives, so a test may set and unset
// them between calls. engine-sim/README.md lists them.
class FaultInjection
{
public:
    enum class ExportFault { None, ErrorResult, NullResult };

    // KORVEX_SIM_START_DELAY_MS: milliseconds every start waits first.
    static std::chrono::milliseconds startDelay();
    // KORVEX_SIM_STOP_DELAY_MS: milliseconds every stop waits first.
    static std::chrono::milliseconds stopDelay();
    // KORVEX_SIM_START_ERROR: a start fails with this text.
    static std::optional<std::string> startError();
    // KORVEX_SIM_START_HANG=1: a start does not return until the tunnel is stopped.
    static bool startHangs();
    // KORVEX_SIM_RECONNECTING_AFTER_S: from this much uptime on, the tunnel reports reconnecting.
    static std::optional<std::chrono::seconds> reconnectingAfter();
    // KORVEX_SIM_FAIL_EXPORT: comma-separated export names, each optionally
    // followed by ":null" for a null result instead of the failure result.
    static ExportFault exportFault(std::string_view exportName);

    static std::string failureText(std::string_view exportName);

private:
    static std::optional<long long> _integer(const char *name);
};
