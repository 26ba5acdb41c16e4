/*
 * Turns the environment and the command line into one settings object. Defaults come first, then
 * the environment password, then the arguments from left to right, so a later source replaces an
 * earlier one, while --fault adds to a list. The first bad argument ends the parse without a
 * result.
 */
#include "dev_options.h"

#include <cstdlib>
#include <string_view>

namespace {

// Accepts a whole decimal number within min..max and leaves out untouched on failure. "80x" is
// refused because strtoll stops at the x.
bool parseInteger(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t &out)
{
    if (text.empty())
        return false;
    char *end = nullptr;
    const std::string copy(text);
    // On overflow strtoll returns the nearest long long limit, which lies outside the ranges asked
    // for here, so the range test refuses it.
    const long long value = std::strtoll(copy.c_str(), &end, 10);
    if (*end != '\0' || value < min || value > max)
        return false;
    out = value;
    return true;
}

} // namespace

const char *DevOptions::usage()
{
    return "usage: korvex-devserver [--port N] [--state FILE] [--access-ttl SECONDS]\n"
           "                        [--refresh-ttl SECONDS] [--demo-password TEXT]\n"
           "                        [--demo-passphrase TEXT] [--fault JSON]...\n"
           "Development account server on 127.0.0.1 (port 0 picks a free port).\n"
           "The demo password may also come from KORVEX_DEVSERVER_DEMO_PASSWORD.\n";
}

std::optional<DevOptions> DevOptions::parse(int argc, char **argv, std::string &error, bool &help)
{
    DevOptions options;
    // A variable that is set but empty counts as unset and keeps the default password.
    if (const char *password = std::getenv("KORVEX_DEVSERVER_DEMO_PASSWORD"); password && *password)
        options.demoPassword = password;
    help = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            help = true;
            return std::nullopt;
        }
        // Help is handled above because it alone takes no value. This test runs before the option
        // is recognised, so an unknown option in last place is reported as missing its value.
        if (i + 1 >= argc) {
            error = "missing value after " + std::string(flag);
            return std::nullopt;
        }
        const std::string_view value = argv[++i];
        std::int64_t number = 0;
        bool ok = true;
        if (flag == "--port") {
            ok = parseInteger(value, 0, 65535, number);
            options.port = static_cast<int>(number);
        } else if (flag == "--state") {
            options.stateFile = value;
        } else if (flag == "--access-ttl") {
            ok = parseInteger(value, 1, 365LL * 24 * 3600, options.accessTtlSeconds);
        } else if (flag == "--refresh-ttl") {
            ok = parseInteger(value, 1, 3650LL * 24 * 3600, options.refreshTtlSeconds);
        } else if (flag == "--demo-password") {
            options.demoPassword = value;
            ok = !value.empty();
        } else if (flag == "--demo-passphrase") {
            options.demoPassphrase = value;
            ok = !value.empty();
        } else if (flag == "--fault") {
            auto rule = nlohmann::ordered_json::parse(value, nullptr, false);
            // Parsing without exceptions gives a discarded value for bad JSON, which is not an
            // object either, so one test covers both. The members of the rule are not checked
            // until FaultInjector::add().
            ok = rule.is_object();
            options.faults.push_back(std::move(rule));
        } else {
            error = "unknown option " + std::string(flag);
            return std::nullopt;
        }
        if (!ok) {
            error = "bad value for " + std::string(flag) + ": " + std::string(value);
            return std::nullopt;
        }
    }
    return options;
}
