/*
 * Takes one SOCKS5 client from its greeting to the end of its traffic, all on the calling thread.
 * The method choice comes first, then the CONNECT request, then either the built-in speed endpoint
 * or a relay to the target. Each handshake read asks for exactly the bytes its field needs, so
 * anything the client sends early stays in the socket for the next step. A step that fails ends
 * the session, and the waits here are given the stop signal.
 */
#include "socks_session.h"

#include "host_port.h"
#include "relay.h"
#include "socket_io.h"
#include "speed_endpoint.h"
#include "stop_signal.h"
#include "tcp_connector.h"
#include "traffic_counters.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr auto kHandshakeTimeLimit = 10s;
constexpr auto kConnectTimeLimit = 10s;

constexpr std::uint8_t kVersion = 5;
constexpr std::uint8_t kMethodNoAuth = 0x00;
// Tells the client that none of the methods it offered will do.
constexpr std::uint8_t kMethodNoneAcceptable = 0xff;
constexpr std::uint8_t kCommandConnect = 1;
constexpr std::uint8_t kAddressIpv4 = 1;
constexpr std::uint8_t kAddressDomain = 3;
constexpr std::uint8_t kAddressIpv6 = 4;

namespace Reply {
constexpr std::uint8_t succeeded = 0x00;
constexpr std::uint8_t generalFailure = 0x01;
constexpr std::uint8_t networkUnreachable = 0x03;
constexpr std::uint8_t hostUnreachable = 0x04;
constexpr std::uint8_t connectionRefused = 0x05;
constexpr std::uint8_t commandNotSupported = 0x07;
constexpr std::uint8_t addressTypeNotSupported = 0x08;
} // namespace Reply

// SOCKS5 has no code for a failed name lookup, so that is reported as an unreachable host, like a
// timeout. Stopped would fall to the default, but _relay() returns before asking.
std::uint8_t replyCodeFor(TcpConnector::Failure failure)
{
    switch (failure) {
    case TcpConnector::Failure::None:
        return Reply::succeeded;
    case TcpConnector::Failure::Refused:
        return Reply::connectionRefused;
    case TcpConnector::Failure::NetworkUnreachable:
        return Reply::networkUnreachable;
    case TcpConnector::Failure::HostUnreachable:
    case TcpConnector::Failure::NotResolved:
    case TcpConnector::Failure::TimedOut:
        return Reply::hostUnreachable;
    default:
        return Reply::generalFailure;
    }
}

} // namespace

SocksSession::SocksSession(SocketFd client, const StopSignal &stop, TrafficCounters &counters)
    : _client(std::move(client)), _stop(stop), _counters(counters)
{
}

void SocksSession::run()
{
    if (!_greet())
        return;
    const auto target = _readRequest();
    if (!target)
        return;
    if (SpeedEndpoint::answers(target->host, target->port))
        _serveEndpoint(*target);
    else
        _relay(*target);
}

bool SocksSession::_greet()
{
    // One deadline covers both reads and the answer, so a client that sends byte by byte cannot
    // stretch the greeting.
    const auto deadline = SocketIo::Clock::now() + kHandshakeTimeLimit;
    std::array<std::uint8_t, 2> head{};
    if (!SocketIo::readExact(_client.get(), head.data(), head.size(), &_stop, deadline)
        || head[0] != kVersion)
        return false;
    // The second byte is the number of methods that follow. For the bytes 5, 2, 0, 2 the list is
    // {0, 2}, which holds kMethodNoAuth, so the answer is 5, 0. An empty list is answered with 5,
    // 0xff.
    std::vector<std::uint8_t> methods(head[1]);
    if (!SocketIo::readExact(_client.get(), methods.data(), methods.size(), &_stop, deadline))
        return false;
    const bool noAuthOffered =
        std::find(methods.begin(), methods.end(), kMethodNoAuth) != methods.end();
    const std::array<std::uint8_t, 2> answer{kVersion,
                                             noAuthOffered ? kMethodNoAuth : kMethodNoneAcceptable};
    // The refusal is sent as well, but the session goes on only if no authentication was offered.
    return SocketIo::writeAll(_client.get(), answer.data(), answer.size(), &_stop, deadline)
           && noAuthOffered;
}

std::optional<SocksSession::Target> SocksSession::_readRequest()
{
    const auto deadline = SocketIo::Clock::now() + kHandshakeTimeLimit;
    std::array<std::uint8_t, 4> head{};
    if (!SocketIo::readExact(_client.get(), head.data(), head.size(), &_stop, deadline)
        || head[0] != kVersion)
        return std::nullopt;
    // The address and port of a refused command are left unread, as the session ends here anyway.
    if (head[1] != kCommandConnect) {
        _reply(Reply::commandNotSupported);
        return std::nullopt;
    }
    auto host = _readAddress(head[3]);
    std::array<std::uint8_t, 2> port{};
    // No reply is sent here: an unknown address type was already answered in _readAddress(), and
    // the other failures mean the client stopped, stalled or went away.
    if (!host || !SocketIo::readExact(_client.get(), port.data(), port.size(), &_stop, deadline))
        return std::nullopt;
    // The port comes high byte first: 0x01, 0xbb gives 1 * 256 + 187 = 443.
    return Target{*host, std::uint16_t((port[0] << 8) | port[1])};
}

std::optional<std::string> SocksSession::_readAddress(std::uint8_t type)
{
    const auto deadline = SocketIo::Clock::now() + kHandshakeTimeLimit;
    if (type == kAddressIpv4 || type == kAddressIpv6) {
        std::array<std::uint8_t, 16> raw{};
        const std::size_t size = type == kAddressIpv4 ? 4 : 16;
        if (!SocketIo::readExact(_client.get(), raw.data(), size, &_stop, deadline))
            return std::nullopt;
        char text[INET6_ADDRSTRLEN] = {};
        ::inet_ntop(type == kAddressIpv4 ? AF_INET : AF_INET6, raw.data(), text, sizeof text);
        return std::string(text);
    }
    if (type == kAddressDomain) {
        // One byte holds the length, so a name has at most 255 characters. It is kept as text and
        // looked up only when connecting; a numeric address sent this way is still recognised by
        // the speed endpoint.
        std::uint8_t length = 0;
        if (!SocketIo::readExact(_client.get(), &length, 1, &_stop, deadline))
            return std::nullopt;
        std::string name(length, '\0');
        if (!SocketIo::readExact(_client.get(), name.data(), name.size(), &_stop, deadline))
            return std::nullopt;
        return name;
    }
    // The length of an unknown address cannot be known, so the request ends here.
    _reply(Reply::addressTypeNotSupported);
    return std::nullopt;
}

void SocksSession::_serveEndpoint(const Target &target)
{
    // Nothing is connected for the endpoint, so the reply carries no bound address. The client
    // waits for it before it sends the test header.
    if (!_reply(Reply::succeeded))
        return;
    // The guard lives until this function returns and so spans the whole run; a client that missed
    // the reply gets none.
    TrafficCounters::StreamGuard stream(_counters);
    SpeedEndpoint(_client.get(), target.port, _stop, _counters).run();
}

void SocksSession::_relay(const Target &target)
{
    const auto address = HostPort::parse(HostPort::format(target.host, target.port),
                                         {.defaultPort = std::nullopt, .allowPortZero = false});
    // The text form is parsed again to apply the target rules, port 0 being disallowed, before any
    // lookup is made.
    if (!address) {
        _reply(Reply::hostUnreachable);
        return;
    }
    auto outcome = TcpConnector::connect(*address, kConnectTimeLimit, &_stop);
    // On a stop the client gets no reply, since its connection is about to be closed.
    if (outcome.failure == TcpConnector::Failure::Stopped)
        return;
    if (outcome.failure != TcpConnector::Failure::None) {
        _reply(replyCodeFor(outcome.failure));
        return;
    }
    // The reply must be out before the relay starts, or bytes from the target would reach the
    // client in its place.
    if (!_reply(Reply::succeeded, outcome.socket.get()))
        return;
    TrafficCounters::StreamGuard stream(_counters);
    Relay(_client.get(), outcome.socket.get(), _stop, _counters).run();
}

bool SocksSession::_reply(std::uint8_t code, int boundSocket)
{
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    // bound starts zeroed, so setting the family is enough to get the empty address below.
    if (boundSocket < 0
        || ::getsockname(boundSocket, reinterpret_cast<sockaddr *>(&bound), &length) != 0)
        bound.ss_family = AF_INET; // 0.0.0.0:0 when there is nothing to report

    // Version, code and a reserved zero, then address type, address and port: 10 bytes in all for
    // IPv4, 22 for IPv6.
    std::vector<std::uint8_t> reply{kVersion, code, 0};
    if (bound.ss_family == AF_INET6) {
        const auto &v6 = reinterpret_cast<const sockaddr_in6 &>(bound);
        reply.push_back(kAddressIpv6);
        reply.insert(reply.end(), v6.sin6_addr.s6_addr, v6.sin6_addr.s6_addr + 16);
        reply.push_back(std::uint8_t(ntohs(v6.sin6_port) >> 8));
        reply.push_back(std::uint8_t(ntohs(v6.sin6_port) & 0xff));
    } else {
        const auto &v4 = reinterpret_cast<const sockaddr_in &>(bound);
        // The address is already in network order, so its bytes are copied as they lie; the port
        // is split by hand, high byte first.
        const auto *octets = reinterpret_cast<const std::uint8_t *>(&v4.sin_addr.s_addr);
        reply.push_back(kAddressIpv4);
        reply.insert(reply.end(), octets, octets + 4);
        reply.push_back(std::uint8_t(ntohs(v4.sin_port) >> 8));
        reply.push_back(std::uint8_t(ntohs(v4.sin_port) & 0xff));
    }
    return SocketIo::writeAll(_client.get(), reply.data(), reply.size(), &_stop,
                              SocketIo::Clock::now() + kHandshakeTimeLimit);
}
