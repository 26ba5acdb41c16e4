/*
 * Accepts local SOCKS5 clients and runs a SocksSession for each on its own thread. open() binds,
 * records the real address and only then starts the accept thread. That thread alone works on the
 * worker list until close() has joined it, so the list needs no lock. The accept loop and the
 * sessions share one stop signal that stays raised, so a server that was closed does not serve
 * again.
 */
#include "socks_server.h"

#include "host_port.h"
#include "socks_session.h"
#include "traffic_counters.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

namespace {

using namespace std::chrono_literals;

constexpr int kBacklog = 128;
// Idle wake-up of the accept loop, to reap finished connection threads.
constexpr auto kReapInterval = 1s;
// Counts workers not yet joined: a finished one holds its place until the next reaping.
constexpr std::size_t kMaxSessions = 512;
// Pause after a failed accept (out of descriptors, say), so the loop does not spin.
constexpr auto kAcceptRetryPause = 50ms;

} // namespace

SocksServer::SocksServer(std::shared_ptr<TrafficCounters> counters)
    : _counters(std::move(counters))
{
}

SocksServer::~SocksServer()
{
    // The threads reach the members through this, so they must be joined before the members go.
    close();
}

std::string SocksServer::open(const HostPort &listen)
{
    if (!_stop.valid())
        return std::string("cannot create stop event: ") + std::strerror(errno);
    if (auto error = _bind(listen); !error.empty())
        return error;
    _boundAddress = _describeBound();
    // The accept loop polls _listener, so the thread starts only after _bind() has stored it. When
    // an earlier step fails there is no thread to join.
    _acceptThread = std::thread([this] { _acceptLoop(); });
    return {};
}

std::string SocksServer::_bind(const HostPort &listen)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo *found = nullptr;
    const auto port = std::to_string(listen.port());
    const int resolved = ::getaddrinfo(listen.host().c_str(), port.c_str(), &hints, &found);
    if (resolved != 0 || !found)
        return "listen " + listen.toString() + ": cannot resolve host: " + ::gai_strerror(resolved);

    SocketFd socket(::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    // errno is copied at once, because later calls such as freeaddrinfo may change it before the
    // message is built.
    int error = socket.valid() ? 0 : errno;
    if (!error) {
        const int on = 1;
        ::setsockopt(socket.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (::bind(socket.get(), found->ai_addr, found->ai_addrlen) != 0
            || ::listen(socket.get(), kBacklog) != 0)
            error = errno;
    }
    ::freeaddrinfo(found);
    if (error)
        return "listen " + listen.toString() + ": " + std::strerror(error);
    _listener = std::move(socket);
    return {};
}

std::string SocksServer::_describeBound() const
{
    // Large enough for either family; which one was bound shows only in ss_family.
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    ::getsockname(_listener.get(), reinterpret_cast<sockaddr *>(&address), &length);
    char host[INET6_ADDRSTRLEN] = {};
    std::uint16_t port = 0;
    if (address.ss_family == AF_INET6) {
        const auto &v6 = reinterpret_cast<const sockaddr_in6 &>(address);
        ::inet_ntop(AF_INET6, &v6.sin6_addr, host, sizeof host);
        port = ntohs(v6.sin6_port);
    } else {
        const auto &v4 = reinterpret_cast<const sockaddr_in &>(address);
        ::inet_ntop(AF_INET, &v4.sin_addr, host, sizeof host);
        port = ntohs(v4.sin_port);
    }
    return HostPort::format(host, port);
}

void SocksServer::close()
{
    // The order matters: the raised signal ends the accept loop and the sessions, joining the
    // accept thread hands over the worker list, and only then may the listener go. A second call
    // finds nothing left to join.
    _stop.raise();
    if (_acceptThread.joinable())
        _acceptThread.join();
    _joinWorkers(false);
    _listener.reset();
}

void SocksServer::_acceptLoop()
{
    const auto interval = int(std::chrono::milliseconds(kReapInterval).count());
    for (;;) {
        pollfd fds[2] = {{_listener.get(), POLLIN, 0}, {_stop.fd(), POLLIN, 0}};
        const int ready = ::poll(fds, 2, interval);
        // The stop is looked at before a waiting client, so no session starts once it has been
        // seen.
        if (fds[1].revents)
            return;
        _joinWorkers(true);
        if (ready <= 0 || !(fds[0].revents & POLLIN))
            continue;
        // The listener is non-blocking: if the client left between poll and accept4, this fails
        // with EAGAIN instead of hanging the thread.
        SocketFd client(::accept4(_listener.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!client.valid()) {
            // Polling the stop event lets close() cut the pause short.
            if (errno != EAGAIN && errno != EINTR && errno != ECONNABORTED)
                ::poll(&fds[1], 1, int(std::chrono::milliseconds(kAcceptRetryPause).count()));
            continue;
        }
        if (_workers.size() >= kMaxSessions)
            continue; // over the limit: the connection is closed unanswered
        _startSession(std::move(client));
    }
}

void SocksServer::_startSession(SocketFd client)
{
    auto finished = std::make_shared<std::atomic<bool>>(false);
    auto counters = _counters;
    try {
        // The flag is set after the session object is gone, so joining a finished worker hardly
        // waits.
        std::thread thread([this, client = std::move(client), finished, counters]() mutable {
            SocksSession(std::move(client), _stop, *counters).run();
            *finished = true;
        });
        _workers.push_back({std::move(thread), std::move(finished)});
    } catch (const std::system_error &) {
        // No thread to be had: the connection is dropped, the listener lives on.
    }
}

void SocksServer::_joinWorkers(bool onlyFinished)
{
    for (auto it = _workers.begin(); it != _workers.end();) {
        // With onlyFinished false this waits for running sessions too, so close() must have raised
        // the stop signal first.
        if (onlyFinished && !*it->finished) {
            ++it;
            continue;
        }
        it->thread.join();
        it = _workers.erase(it);
    }
}
