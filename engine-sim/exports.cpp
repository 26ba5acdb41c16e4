// The 20 C exports of the engine library. Each one applies the injected
// export failure first (KORVEX_SIM_FAIL_EXPORT), then forwards to the engine
// state; no exception ever crosses into the caller.

#include "autostart_entry.h"
#include "connection_probe.h"
#include "fault_injection.h"
#include "sim_engine.h"
#include "sim_log.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

// C linkage keeps the names unmangled, so they can be looked up as written, and default visibility
// exports them even if the library is built with hidden symbols.
#define KORVEX_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// What a failing export hands back, chosen so that the client's own handling
// of that kind of result is exercised.
enum class FailureShape {
    // The shape must match what the export returns normally, since the same value also serves for
    // exceptions.
    Text,        // actions: an error text; statistics and policy status: text that is not JSON
    Empty,       // connection state and listen address: the empty string
    ErrorObject, // connection tests: {"error": "..."}
};

// Allocated with malloc because KorvexFreeString releases it with free. The caller owns the copy.
// The result is null when memory runs out, which looks the same as an injected null result.
char *copyOut(const std::string &text)
{
    auto *copy = static_cast<char *>(std::malloc(text.size() + 1));
    if (copy) {
        std::memcpy(copy, text.data(), text.size());
        copy[text.size()] = '\0';
    }
    return copy;
}

// A null pointer becomes an empty view, since a string_view must not be built from null. The view
// borrows the caller's memory, so it must not be kept beyond the call.
std::string_view argument(const char *text)
{
    return text ? std::string_view(text) : std::string_view();
}

std::string shaped(FailureShape shape, const std::string &message)
{
    switch (shape) {
    case FailureShape::Empty:
        // The message is dropped here, so the caller gets no reason for the failure.
        return {};
    case FailureShape::ErrorObject: {
        nlohmann::ordered_json result;
        result["error"] = message;
        // Invalid UTF-8 is replaced instead of making dump throw. This matters because textExport
        // also calls this function from its catch blocks, where no handler is left around it.
        return result.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    case FailureShape::Text:
        break;
    }
    return message;
}

// Common path of the exports that return text. The injected fault is checked before the body runs,
// so a simulated failure leaves the engine untouched. Otherwise the body's string is copied out,
// and an exception from it is turned into the export's own failure shape.
template <typename Body>
char *textExport(std::string_view name, FailureShape shape, Body &&body)
{
    switch (FaultInjection::exportFault(name)) {
    case FaultInjection::ExportFault::NullResult:
        // A null pointer, unlike an empty string, which the action exports use for success.
        return nullptr;
    case FaultInjection::ExportFault::ErrorResult:
        return copyOut(shaped(shape, FaultInjection::failureText(name)));
    case FaultInjection::ExportFault::None:
        break;
    }
    try {
        return copyOut(body());
    } catch (const std::exception &error) {
        return copyOut(shaped(shape, std::string("internal error: ") + error.what()));
    } catch (...) {
        // Catches thrown values that do not derive from std::exception, which must not cross the C
        // boundary either.
        return copyOut(shaped(shape, "internal error"));
    }
}

// Called inside the lambdas, so an exception from obtaining the instance also ends in textExport's
// handlers.
SimEngine &engine()
{
    return SimEngine::instance();
}

} // namespace

KORVEX_EXPORT char *KorvexStartTunnel(const char *requestJson)
{
    return textExport("KorvexStartTunnel", FailureShape::Text, [&] {
        return engine().start(argument(requestJson), TunnelMode::Listener);
    });
}

KORVEX_EXPORT char *KorvexStartDesktopVPN(const char *requestJson)
{
    // Takes the same path as KorvexStartTunnel; only the mode differs.
    return textExport("KorvexStartDesktopVPN", FailureShape::Text, [&] {
        return engine().start(argument(requestJson), TunnelMode::DesktopVpn);
    });
}

KORVEX_EXPORT char *KorvexStopTunnel()
{
    // With an injected fault the engine's stop is not called, so a running tunnel is not stopped
    // by that call.
    return textExport("KorvexStopTunnel", FailureShape::Text, [] { return engine().stop(); });
}

KORVEX_EXPORT char *KorvexGetStats()
{
    return textExport("KorvexGetStats", FailureShape::Text, [] { return engine().statsJson(); });
}

KORVEX_EXPORT char *KorvexGetConnectionState()
{
    // A failure gives an empty string instead of an error text, so that a message is not mistaken
    // for a state.
    return textExport("KorvexGetConnectionState", FailureShape::Empty,
                      [] { return engine().connectionState(); });
}

KORVEX_EXPORT char *KorvexGetListenAddr()
{
    return textExport("KorvexGetListenAddr", FailureShape::Empty,
                      [] { return engine().listenAddress(); });
}

KORVEX_EXPORT char *KorvexSetKillSwitch(std::int32_t enabled)
{
    // Booleans cross the C boundary as integers: any value other than zero, negative ones
    // included, means on.
    return textExport("KorvexSetKillSwitch", FailureShape::Text,
                      [&] { return engine().setKillSwitch(enabled != 0); });
}

KORVEX_EXPORT char *KorvexSetDNSUpstream(const char *upstream)
{
    return textExport("KorvexSetDNSUpstream", FailureShape::Text,
                      [&] { return engine().setDnsUpstream(argument(upstream)); });
}

KORVEX_EXPORT char *KorvexTestConnection(const char *server, const char *sni,
                                         const char *fingerprint)
{
    // Only the server is passed on. The probe returns a JSON object for success and failure alike,
    // so injected faults use the object shape too.
    return textExport("KorvexTestConnection", FailureShape::ErrorObject,
                      [&] { return ConnectionProbe::run(argument(server)); });
}

// Runs the same probe as KorvexTestConnection. The unused parameters belong to the signature: C
// linkage does not encode parameter types, so a caller built against another list would not be
// stopped at link time.
KORVEX_EXPORT char *KorvexTestConnectionFull(const char *server, const char *sni,
                                             const char *fingerprint, const char *transport,
                                             const char *psk)
{
    return textExport("KorvexTestConnectionFull", FailureShape::ErrorObject,
                      [&] { return ConnectionProbe::run(argument(server)); });
}

KORVEX_EXPORT char *KorvexRecoverNetworking()
{
    return textExport("KorvexRecoverNetworking", FailureShape::Text, [] {
        SimLog::line("recover networking: no host networking changes to undo");
        // The empty string reports success.
        return std::string();
    });
}

KORVEX_EXPORT char *KorvexGetPolicyStatus()
{
    return textExport("KorvexGetPolicyStatus", FailureShape::Text,
                      [] { return engine().policyStatus(); });
}

KORVEX_EXPORT char *KorvexRefreshPolicy()
{
    return textExport("KorvexRefreshPolicy", FailureShape::Text, [] {
        SimLog::line("policy refreshed");
        return engine().policy().refresh();
    });
}

KORVEX_EXPORT char *KorvexSetPolicyCategoryEnabled(const char *code, std::int32_t enabled)
{
    return textExport("KorvexSetPolicyCategoryEnabled", FailureShape::Text, [&] {
        auto result = engine().policy().setCategoryEnabled(argument(code), enabled != 0);
        // An empty result means the change was accepted, and only then is it logged. A refusal
        // goes back to the caller as text.
        if (result.empty())
            SimLog::line("policy category " + std::string(argument(code))
                         + (enabled ? " switched on" : " switched off"));
        return result;
    });
}

KORVEX_EXPORT char *KorvexClearPolicyCategoryOverride(const char *code)
{
    return textExport("KorvexClearPolicyCategoryOverride", FailureShape::Text, [&] {
        auto result = engine().policy().clearCategoryOverride(argument(code));
        // Follows the same rule as switching a category: only an accepted change is logged.
        if (result.empty())
            SimLog::line("policy category " + std::string(argument(code)) + " back to the server's choice");
        return result;
    });
}

KORVEX_EXPORT char *KorvexSetUserPolicyOverlay(std::int32_t policyDisabled, const char *overlayJson)
{
    return textExport("KorvexSetUserPolicyOverlay", FailureShape::Text, [&] {
        auto result = engine().policy().setUserOverlay(policyDisabled != 0, argument(overlayJson));
        // Both outcomes are logged here, with the reason when the overlay is refused.
        SimLog::line(result.empty() ? std::string("user policy overlay replaced")
                                    : "user policy overlay rejected: " + result);
        return result;
    });
}

KORVEX_EXPORT char *KorvexInstallAutostart(const char * /*alwaysEmpty*/)
{
    return textExport("KorvexInstallAutostart", FailureShape::Text, [] {
        // The argument is ignored; the entry is built entirely from the environment and the
        // running executable.
        auto result = AutostartEntry::install();
        SimLog::line(result.empty() ? "autostart installed at " + AutostartEntry::filePath()
                                    : "autostart install failed: " + result);
        return result;
    });
}

KORVEX_EXPORT char *KorvexUninstallAutostart()
{
    return textExport("KorvexUninstallAutostart", FailureShape::Text, [] {
        auto result = AutostartEntry::uninstall();
        SimLog::line(result.empty() ? std::string("autostart removed")
                                    : "autostart removal failed: " + result);
        return result;
    });
}

// Returns an integer, so textExport cannot serve it, and the fault check and the catch-all are
// repeated here. Both kinds of injected fault give 0.
KORVEX_EXPORT std::int32_t KorvexIsAutostartInstalled()
{
    // Failing, it reports "not installed": the only other answer an int can give.
    if (FaultInjection::exportFault("KorvexIsAutostartInstalled") != FaultInjection::ExportFault::None)
        return 0;
    try {
        return AutostartEntry::installed() ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

// Takes strings returned by the other exports, each at most once. Null is allowed because free
// ignores it, so a null result can be passed back without a check.
KORVEX_EXPORT void KorvexFreeString(char *text)
{
    std::free(text);
}
