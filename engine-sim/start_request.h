#pragma once

#include <optional>
#include <string>
#include <string_view>

// The parts of the client's start request the stand-in acts on. The other
// fields (SNI, fingerprint, pre-shared key, user id, rotation, profile, DNS,
// split rules) are accepted and ignored; the secrets among them are never
// kept or logged.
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

private:
    StartRequest() = default;

    std::string _server;
    std::string _transport = defaultTransport;
    std::string _listen = defaultListen;
    bool _killSwitch = false;
};
