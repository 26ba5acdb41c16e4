/*
 * Gives non-blocking sockets blocking-style reads, writes and closing, bounded by a deadline and
 * cut short by a stop signal. The transfer loops try the socket call first and turn to waitFor()
 * only when it would block, so deadline and stop are checked only at that point. On a blocking
 * descriptor the socket call itself would wait and bypass both.
 */
#include "socket_io.h"

#include "stop_signal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

namespace {
// Longest single poll() slice; a longer wait is taken in slices.
constexpr long long kPollSliceMs = 60'000;
}

void SocketIo::makeNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

SocketIo::Wait SocketIo::waitFor(int fd, short events, const StopSignal *stop,
                                 Clock::time_point deadline, short *revents)
{
    for (;;) {
        // Recomputed on every turn, so interrupted or sliced waits do not extend the deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - Clock::now());
        if (left.count() <= 0)
            return Wait::TimedOut;

        // poll() ignores a negative descriptor, so a null stop simply never fires.
        pollfd fds[2] = {{fd, events, 0}, {stop ? stop->fd() : -1, POLLIN, 0}};
        // The extra millisecond makes up for truncation: 5.7 ms left counts as 5 and waits 6.
        const int timeout = int(std::min<long long>(left.count() + 1, kPollSliceMs));
        const int ready = ::poll(fds, 2, timeout);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            return Wait::Failed;
        }
        if (fds[1].revents & POLLIN)
            return Wait::Stopped;
        // Error or hang-up flags alone also count as ready; the caller's next socket call finds
        // out which it was.
        if (fds[0].revents) {
            if (revents)
                *revents = fds[0].revents;
            return Wait::Ready;
        }
    }
}

// False covers end of stream, error, stop and timeout alike, and the buffer may then be partly
// filled.
bool SocketIo::readExact(int fd, void *buffer, std::size_t size, const StopSignal *stop,
                         Clock::time_point deadline)
{
    auto *bytes = static_cast<char *>(buffer);
    std::size_t got = 0;
    while (got < size) {
        const auto n = ::recv(fd, bytes + got, size - got, 0);
        if (n > 0) {
            got += std::size_t(n);
            continue;
        }
        if (n == 0)
            return false;
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        if (waitFor(fd, POLLIN, stop, deadline) != Wait::Ready)
            return false;
    }
    return true;
}

bool SocketIo::writeAll(int fd, const void *buffer, std::size_t size, const StopSignal *stop,
                        Clock::time_point deadline)
{
    const auto *bytes = static_cast<const char *>(buffer);
    std::size_t sent = 0;
    while (sent < size) {
        // MSG_NOSIGNAL turns a broken connection into an error return instead of a SIGPIPE that
        // could end the process.
        const auto n = ::send(fd, bytes + sent, size - sent, MSG_NOSIGNAL);
        if (n >= 0) {
            sent += std::size_t(n);
            continue;
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        if (waitFor(fd, POLLOUT, stop, deadline) != Wait::Ready)
            return false;
    }
    return true;
}

// Input is drained until the peer closes, because closing a TCP socket with unread data can send a
// reset that costs the peer our last bytes. The descriptor itself is left open for the caller to
// close.
void SocketIo::closeGracefully(int fd, const StopSignal *stop, std::chrono::milliseconds limit)
{
    ::shutdown(fd, SHUT_WR);
    const auto deadline = Clock::now() + limit;
    char sink[4096];
    for (;;) {
        const auto n = ::recv(fd, sink, sizeof sink, 0);
        if (n == 0)
            return;
        if (n > 0)
            continue;
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return;
        if (waitFor(fd, POLLIN, stop, deadline) != Wait::Ready)
            return;
    }
}
