#pragma once

#include <chrono>
#include <cstddef>

class StopSignal;

// Blocking-style helpers over non-blocking sockets: every wait also watches
// the stop signal, so a tunnel stop never waits on a silent peer.
class SocketIo
{
public:
    enum class Wait { Ready, TimedOut, Stopped, Failed };

    using Clock = std::chrono::steady_clock;

    static void makeNonBlocking(int fd);

    // Waits until fd reports one of events (or hang-up/error), the stop
    // signal fires or the deadline passes.
    // The events seen are stored in revents when it is given.
    static Wait waitFor(int fd, short events, const StopSignal *stop, Clock::time_point deadline,
                        short *revents = nullptr);

    // True when exactly size bytes arrived before the deadline.
    static bool readExact(int fd, void *buffer, std::size_t size, const StopSignal *stop,
                          Clock::time_point deadline);

    // True when all size bytes were handed to the kernel before the deadline.
    static bool writeAll(int fd, const void *buffer, std::size_t size, const StopSignal *stop,
                         Clock::time_point deadline);

    // Ends our side politely: no more data from us, then waits (bounded) for
    // the peer to close so that what we sent is not cut off by a reset.
    static void closeGracefully(int fd, const StopSignal *stop, std::chrono::milliseconds limit);
};
