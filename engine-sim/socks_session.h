#pragma once

#include "socket_fd.h"

#include <cstdint>
#include <optional>
#include <string>

class StopSignal;
class TrafficCounters;
class TcpConnector;

// One client connection of the local SOCKS5 listener (no authentication,
// CONNECT only): reads the greeting and the request, then either serves the
// speed test endpoint itself or connects to the target and relays.
class SocksSession
{
public:
    SocksSession(SocketFd client, const StopSignal &stop, TrafficCounters &counters);

    void run();

private:
    struct Target
    {
        std::string host;
        std::uint16_t port = 0;
    };

    bool _greet();
    std::optional<Target> _readRequest();
    std::optional<std::string> _readAddress(std::uint8_t type);
    void _serveEndpoint(const Target &target);
    void _relay(const Target &target);
    bool _reply(std::uint8_t code, int boundSocket = -1);

    SocketFd _client;
    const StopSignal &_stop;
    TrafficCounters &_counters;
};
