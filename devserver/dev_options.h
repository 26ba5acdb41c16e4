#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Command-line settings of the development server (see README.md).
struct DevOptions
{
    static constexpr int kDefaultPort = 8787;
    static constexpr const char *kDefaultDemoPassword = "korvex-demo-2026";
    static constexpr const char *kDefaultDemoPassphrase = "amber-river-quiet-falcon-stone";

    int port = kDefaultPort;
    std::string stateFile; // empty: state lives in memory only
    std::int64_t accessTtlSeconds = 900;
    std::int64_t refreshTtlSeconds = 30 * 24 * 3600;
    std::string demoPassword = kDefaultDemoPassword;
    std::string demoPassphrase = kDefaultDemoPassphrase;
    std::vector<nlohmann::ordered_json> faults; // rules as the control endpoint takes them

    // None with a message in error (or with help set) when the arguments are not usable.
    static std::optional<DevOptions> parse(int argc, char **argv, std::string &error, bool &help);
    static const char *usage();
};
