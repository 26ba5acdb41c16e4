#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A "host:port" text taken apart. IPv6 literals are written in brackets
// ("[::1]:1080"); a bare IPv6 literal is accepted only where a default port
// applies.
class HostPort
{
public:
    struct Rules
    {
        std::optional<std::uint16_t> defaultPort; // used when the text has no port
        bool allowPortZero = false;               // "pick any free port" for listeners
    };

    static std::optional<HostPort> parse(std::string_view text, const Rules &rules);

    const std::string &host() const { return _host; }
    std::uint16_t port() const { return _port; }
    bool hostIsIpv6() const;
    std::string toString() const;

    static std::string format(const std::string &host, std::uint16_t port);

private:
    HostPort(std::string host, std::uint16_t port) : _host(std::move(host)), _port(port) {}

    static std::optional<std::uint16_t> _parsePort(std::string_view digits, bool allowZero);
    static bool _plausibleHost(std::string_view host);

    std::string _host;
    std::uint16_t _port = 0;
};
