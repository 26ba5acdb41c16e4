/*
 * Splits a host with an optional port and puts the two back together as text. Parsing first
 * separates the parts by brackets and colons, then checks the host's form, and last settles the
 * port from the text or the caller's default. No name is looked up, so an accepted host may still
 * not exist.
 */
#include "host_port.h"

#include <arpa/inet.h>

#include <algorithm>

namespace {

bool isIpv6Literal(const std::string &host)
{
    in6_addr address{};
    return ::inet_pton(AF_INET6, host.c_str(), &address) == 1;
}

} // namespace

std::optional<HostPort> HostPort::parse(std::string_view text, const Rules &rules)
{
    std::string_view host;
    std::string_view portText;
    bool hasPort = false;

    if (text.starts_with('[')) {
        const auto close = text.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        host = text.substr(1, close - 1);
        // After the bracket only a colon and a port may follow: "[::1]:80" gives ::1 and 80, while
        // "[::1]80" is refused.
        const auto rest = text.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':')
                return std::nullopt;
            portText = rest.substr(1);
            hasPort = true;
        }
        if (!isIpv6Literal(std::string(host)))
            return std::nullopt;
    } else {
        // One colon separates host and port. With more, the whole text must be an IPv6 address, so
        // "::1:443" is an address without a port and "a:b:c" is refused.
        const auto colons = std::count(text.begin(), text.end(), ':');
        if (colons == 1) {
            const auto colon = text.find(':');
            host = text.substr(0, colon);
            portText = text.substr(colon + 1);
            hasPort = true;
        } else if (colons == 0 || isIpv6Literal(std::string(text))) {
            host = text;
        } else {
            return std::nullopt;
        }
    }

    if (!_plausibleHost(host))
        return std::nullopt;

    std::optional<std::uint16_t> port = rules.defaultPort;
    // A written port replaces the default even when it is invalid, so "host:" is refused and does
    // not get the default.
    if (hasPort)
        port = _parsePort(portText, rules.allowPortZero);
    if (!port)
        return std::nullopt;
    return HostPort(std::string(host), *port);
}

bool HostPort::hostIsIpv6() const
{
    return isIpv6Literal(_host);
}

std::string HostPort::toString() const
{
    return format(_host, _port);
}

std::string HostPort::format(const std::string &host, std::uint16_t port)
{
    // A colon in the host means IPv6; without brackets the port would read as part of the address.
    if (host.find(':') != std::string::npos)
        return "[" + host + "]:" + std::to_string(port);
    return host + ":" + std::to_string(port);
}

std::optional<std::uint16_t> HostPort::_parsePort(std::string_view digits, bool allowZero)
{
    // Five digits keep the value at 99999 or less, so the sum cannot overflow before the range
    // check. Leading zeros are accepted: "00080" is 80.
    if (digits.empty() || digits.size() > 5)
        return std::nullopt;
    unsigned value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + unsigned(c - '0');
    }
    if (value > 65535 || (value == 0 && !allowZero))
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

bool HostPort::_plausibleHost(std::string_view host)
{
    // 253 characters is the longest a DNS name can be in text form.
    if (host.empty() || host.size() > 253)
        return false;
    // The unsigned parameter keeps bytes from 0x80 up positive, so the last comparison refuses
    // them. Colons pass, because IPv6 addresses are checked here too.
    return std::none_of(host.begin(), host.end(), [](unsigned char c) {
        return c <= ' ' || c == '/' || c == '@' || c == '[' || c == ']' || c >= 0x7f;
    });
}
