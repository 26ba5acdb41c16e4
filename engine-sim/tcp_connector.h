#pragma once

#include "socket_fd.h"

#include <chrono>
#include <string>

class HostPort;
class StopSignal;

// Outgoing TCP connections with a time limit: resolves the host, then tries
// each address in turn until one answers or the limit is spent.
class TcpConnector
{
public:
    enum class Failure { None, Refused, NetworkUnreachable, HostUnreachable, TimedOut,
                         NotResolved, Stopped, Other };

    struct Outcome
    {
        SocketFd socket; // connected and non-blocking when failure is None
        Failure failure = Failure::None;
        std::string message; // readable reason when it failed
    };

    static Outcome connect(const HostPort &target, std::chrono::milliseconds limit,
                           const StopSignal *stop);

private:
    static Outcome _tryAddress(const struct addrinfo &address,
                               std::chrono::steady_clock::time_point deadline,
                               const StopSignal *stop);
    static Outcome _failed(Failure failure, std::string message);
    static Failure _classify(int error);
};
