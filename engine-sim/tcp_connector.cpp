/*
 * Opens a TCP connection to a host within a time limit and sorts failures into kinds that the
 * SOCKS session can turn into reply codes. connect() resolves the name and tries the addresses in
 * the resolver's order. _tryAddress() makes one non-blocking attempt, during which a stop can
 * break the wait.
 */
#include "tcp_connector.h"

#include "host_port.h"
#include "socket_io.h"
#include "stop_signal.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <memory>

TcpConnector::Outcome TcpConnector::connect(const HostPort &target,
                                            std::chrono::milliseconds limit,
                                            const StopSignal *stop)
{
    // Set before the lookup, so the time spent resolving counts against the limit too.
    const auto deadline = std::chrono::steady_clock::now() + limit;

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo *found = nullptr;
    const auto port = std::to_string(target.port());
    const int resolved = ::getaddrinfo(target.host().c_str(), port.c_str(), &hints, &found);
    if (resolved != 0 || !found)
        return _failed(Failure::NotResolved,
                       "cannot resolve " + target.host() + ": " + ::gai_strerror(resolved));
    // Frees the address list on each return below.
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, ::freeaddrinfo);

    Outcome last = _failed(Failure::Other, "no usable address");
    for (const addrinfo *address = found; address; address = address->ai_next) {
        last = _tryAddress(*address, deadline, stop);
        // The deadline is shared, so a wait that timed out leaves nothing for the next address.
        // Other failures, such as a refusal, move on, and the last one is what the caller sees.
        if (last.failure == Failure::None || last.failure == Failure::Stopped
            || last.failure == Failure::TimedOut)
            return last;
    }
    return last;
}

TcpConnector::Outcome TcpConnector::_tryAddress(const addrinfo &address,
                                                std::chrono::steady_clock::time_point deadline,
                                                const StopSignal *stop)
{
    SocketFd socket(::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                             address.ai_protocol));
    if (!socket.valid())
        return _failed(_classify(errno), std::strerror(errno));

    // EINPROGRESS is the normal answer of a non-blocking socket: the attempt goes on and its
    // result comes later.
    if (::connect(socket.get(), address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS)
        return _failed(_classify(errno), std::strerror(errno));

    switch (SocketIo::waitFor(socket.get(), POLLOUT, stop, deadline)) {
    case SocketIo::Wait::Ready:
        break;
    case SocketIo::Wait::TimedOut:
        return _failed(Failure::TimedOut, "connection timed out");
    case SocketIo::Wait::Stopped:
        return _failed(Failure::Stopped, "stopped");
    case SocketIo::Wait::Failed:
        return _failed(Failure::Other, std::strerror(errno));
    }

    // Ready only means that the attempt has ended, well or badly; SO_ERROR tells which. A refused
    // connection shows up here as ECONNREFUSED and becomes Failure::Refused.
    int error = 0;
    socklen_t length = sizeof error;
    ::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &length);
    if (error != 0)
        return _failed(_classify(error), std::strerror(error));

    // failure is not set here, so its default has to be None for connect() to take this as a
    // success.
    Outcome outcome;
    outcome.socket = std::move(socket);
    return outcome;
}

TcpConnector::Outcome TcpConnector::_failed(Failure failure, std::string message)
{
    Outcome outcome;
    outcome.failure = failure;
    outcome.message = std::move(message);
    return outcome;
}

// Takes errno values both from direct calls and from SO_ERROR; codes not listed become Other,
// which the client sees as a general failure.
TcpConnector::Failure TcpConnector::_classify(int error)
{
    switch (error) {
    case ECONNREFUSED:
        return Failure::Refused;
    case ENETUNREACH:
        return Failure::NetworkUnreachable;
    case EHOSTUNREACH:
        return Failure::HostUnreachable;
    case ETIMEDOUT:
        return Failure::TimedOut;
    default:
        return Failure::Other;
    }
}
