/*
 * Runs loopback TCP listeners that send a fixed greeting after a per-listener delay and then close
 * the connection. start() opens the sockets and hands them to a single thread, which sleeps in
 * poll(), moves accepted connections into _pending and greets those whose time has come. No lock
 * guards the shared vectors: start() fills them before the thread exists, and stop() touches them
 * again after joining it.
 */
#include "node_listeners.h"

#include <algorithm>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr const char kGreeting[] = "KORVEX-DEV-NODE\n";
constexpr int kBacklog = 64;

} // namespace

NodeListeners::~NodeListeners()
{
    stop();
}

std::vector<std::uint16_t> NodeListeners::start(const std::vector<std::chrono::milliseconds> &delays)
{
    std::vector<std::uint16_t> ports;
    if (::pipe2(_wake, O_CLOEXEC | O_NONBLOCK) != 0)
        return {};
    for (std::size_t i = 0; i < delays.size(); ++i) {
        std::uint16_t port = 0;
        const int fd = _listen(port);
        if (fd < 0) {
            stop();
            return {};
        }
        _listeners.push_back(fd);
        ports.push_back(port);
    }
    // Set before the thread starts, because _acceptFrom() reads the delays there by listener index
    // without a lock.
    _delays = delays;
    _thread = std::thread([this] { _run(); });
    return ports;
}

void NodeListeners::stop()
{
    if (_wake[1] >= 0) {
        const char byte = 0;
        [[maybe_unused]] auto n = ::write(_wake[1], &byte, 1);
    }
    // The sockets are closed after the join, so the thread cannot poll or accept on a descriptor
    // number that is already reused.
    if (_thread.joinable())
        _thread.join();
    for (int fd : _listeners)
        ::close(fd);
    for (const auto &pending : _pending)
        ::close(pending.fd);
    for (int &fd : _wake) {
        if (fd >= 0)
            ::close(fd);
        // -1 makes a second stop(), such as the destructor's, skip the pipe.
        fd = -1;
    }
    _listeners.clear();
    _pending.clear();
}

int NodeListeners::_listen(std::uint16_t &port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    // Port 0 from the zeroed address lets the kernel choose a free port, which getsockname() then
    // reads back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::listen(fd, kBacklog) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

void NodeListeners::_run()
{
    while (true) {
        std::vector<pollfd> fds;
        // The wake pipe takes slot 0, so listener i sits at slot i + 1.
        fds.push_back({_wake[0], POLLIN, 0});
        for (int fd : _listeners)
            fds.push_back({fd, POLLIN, 0});
        ::poll(fds.data(), fds.size(), _pollTimeoutMs());
        if (fds[0].revents != 0)
            return;
        for (std::size_t i = 1; i < fds.size(); ++i) {
            if (fds[i].revents & POLLIN)
                _acceptFrom(i - 1);
        }
        _greetDue();
    }
}

void NodeListeners::_acceptFrom(std::size_t index)
{
    while (true) {
        const int fd = ::accept4(_listeners[index], nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        _pending.push_back({fd, std::chrono::steady_clock::now() + _delays[index]});
    }
}

void NodeListeners::_greetDue()
{
    const auto now = std::chrono::steady_clock::now();
    // Connections not yet due move to the front and stay; the rest are greeted, closed and erased
    // as one tail.
    auto due = std::partition(_pending.begin(), _pending.end(),
                              [&](const Pending &p) { return p.due > now; });
    for (auto it = due; it != _pending.end(); ++it) {
        // Whatever the prober sent is read first, so the close is a clean end
        // of stream rather than a reset that could discard the greeting.
        char sink[512];
        while (::recv(it->fd, sink, sizeof sink, MSG_DONTWAIT) > 0) {
        }
        [[maybe_unused]] auto n = ::send(it->fd, kGreeting, sizeof kGreeting - 1, MSG_NOSIGNAL);
        ::close(it->fd);
    }
    _pending.erase(due, _pending.end());
}

int NodeListeners::_pollTimeoutMs() const
{
    if (_pending.empty())
        return -1;
    const auto now = std::chrono::steady_clock::now();
    auto next = _pending.front().due;
    for (const auto &pending : _pending)
        next = std::min(next, pending.due);
    // The cast cuts off the fraction, so 4.7 ms becomes 4 and the added 1 makes 5; waking at 4
    // would find nothing due. An entry overdue by 3 ms gives -2, raised to 0 because a negative
    // timeout would wait without limit.
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count();
    return static_cast<int>(std::max<long long>(0, wait + 1));
}
