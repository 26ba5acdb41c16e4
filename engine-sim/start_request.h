#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The parts of the client's start request the stand-in acts on or reports.
// The other fields (SNI, fingerprint, pre-shared key, user id, rotation,
// profile, DNS, split addresses) are accepted and ignored; the secrets among
// them are never kept or logged.
class StartRequest
{
public:
    static constexpr const char *defaultListen = "127.0.0.1:10800";
    static constexpr const char *defaultTransport = "tls";

    // The request, or nullopt with error set to a text for the user.
    static std::optional<StartRequest> parse(std::string_view json, std::string &error);

    const std::string &server() const { return _server; }
    const std::string &transport() const { return _transport; }
    const std::string &listen() const { return _listen; }
    bool killSwitch() const { return _killSwitch; }
    // The domains the request sends past the tunnel ("split_tunnel_domains"),
    // logged so that tests can see what reached the engine.
    const std::vector<std::string> &bypassedDomains() const { return _bypassedDomains; }

private:
    StartRequest() = default;

    std::string _server;
    std::string _transport = defaultTransport;
    std::string _listen = defaultListen;
    bool _killSwitch = false;
    std::vector<std::string> _bypassedDomains;
};
