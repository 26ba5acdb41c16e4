/*
 * Pumps bytes between two sockets on one thread with a single poll() loop. Each direction has its
 * own buffer and alternates between filling it and draining it completely, so a slow receiver
 * holds back its sender instead of growing memory. The descriptors are borrowed and not closed
 * here. They should be non-blocking, since a send() that blocks would stall the other direction
 * and the stop check too.
 */
#include "relay.h"

#include "stop_signal.h"
#include "traffic_counters.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

namespace {
constexpr std::size_t kBufferBytes = 64 * 1024;
}

Relay::Relay(int client, int remote, const StopSignal &stop, TrafficCounters &counters)
    : _client(client)
    , _remote(remote)
    , _stop(stop)
    , _up{client, remote, counters.bytesUp, std::vector<char>(kBufferBytes)}
    , _down{remote, client, counters.bytesDown, std::vector<char>(kBufferBytes)}
{
}

// Returning tells the caller nothing about the cause. On a stop or a failure, bytes still in the
// buffers are dropped.
void Relay::run()
{
    while (!(_up.finished() && _down.finished())) {
        const short clientEvents = _eventsFor(_client, _up, _down);
        const short remoteEvents = _eventsFor(_remote, _up, _down);
        // A socket nobody waits on is left out, or its hang-up would spin the loop.
        pollfd fds[3] = {{clientEvents ? _client : -1, clientEvents, 0},
                         {remoteEvents ? _remote : -1, remoteEvents, 0},
                         {_stop.fd(), POLLIN, 0}};
        // There is no timeout: an idle relay sleeps until a socket or the stop descriptor wakes
        // it.
        if (::poll(fds, 3, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[2].revents)
            return;
        if ((fds[0].revents | fds[1].revents) & POLLNVAL)
            return;

        for (Direction *direction : {&_up, &_down}) {
            const pollfd &source = direction->from == _client ? fds[0] : fds[1];
            const pollfd &target = direction->to == _client ? fds[0] : fds[1];
            // Hang-up and error also lead to recv(), which then delivers the remaining data, the
            // end or the error code. POLLOUT is requested only while bytes are pending, so freshly
            // read data normally goes out after the next poll().
            if (direction->wantsRead() && (source.revents & (POLLIN | POLLHUP | POLLERR))
                && _read(*direction) == Step::Failed)
                return;
            if (direction->wantsWrite() && (target.revents & (POLLOUT | POLLHUP | POLLERR))
                && _write(*direction) == Step::Failed)
                return;
            _passOnEnd(*direction);
        }
    }
}

short Relay::_eventsFor(int fd, const Direction &a, const Direction &b)
{
    short events = 0;
    for (const Direction *direction : {&a, &b}) {
        if (direction->from == fd && direction->wantsRead())
            events |= POLLIN;
        if (direction->to == fd && direction->wantsWrite())
            events |= POLLOUT;
    }
    return events;
}

Relay::Step Relay::_read(Direction &direction)
{
    const auto n = ::recv(direction.from, direction.buffer.data(), direction.buffer.size(), 0);
    if (n > 0) {
        direction.pending = std::size_t(n);
        direction.offset = 0;
        return Step::Continue;
    }
    if (n == 0) {
        direction.ended = true;
        return Step::Continue;
    }
    return (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) ? Step::Continue
                                                                       : Step::Failed;
}

Relay::Step Relay::_write(Direction &direction)
{
    const auto n = ::send(direction.to, direction.buffer.data() + direction.offset,
                          direction.pending, MSG_NOSIGNAL);
    // A short send keeps the rest: with 1000 bytes pending and 600 accepted, offset becomes 600
    // and pending 400, and reading waits until those are gone. The counter grows by what the
    // socket accepted.
    if (n >= 0) {
        direction.offset += std::size_t(n);
        direction.pending -= std::size_t(n);
        direction.counter += std::uint64_t(n);
        return Step::Continue;
    }
    return (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) ? Step::Continue
                                                                       : Step::Failed;
}

// Only the sending side of the target is shut down, so the opposite direction can carry on. The
// closed flag keeps this from happening twice and is what lets run() finish.
void Relay::_passOnEnd(Direction &direction)
{
    if (direction.ended && direction.pending == 0 && !direction.closed) {
        ::shutdown(direction.to, SHUT_WR);
        direction.closed = true;
    }
}
