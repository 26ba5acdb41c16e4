#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

class StopSignal;
class TrafficCounters;

// Copies bytes both ways between a client and a remote socket until both
// directions have ended, one side fails or the tunnel stops. An end of data
// in one direction is passed on as a half-close, so request/response
// protocols that close their sending side keep working.
class Relay
{
public:
    Relay(int client, int remote, const StopSignal &stop, TrafficCounters &counters);

    void run();

private:
    struct Direction
    {
        int from;
        int to;
        std::atomic<std::uint64_t> &counter;
        std::vector<char> buffer;
        std::size_t pending = 0; // bytes of buffer not yet written
        std::size_t offset = 0;
        bool ended = false;      // the source has no more data
        bool closed = false;     // the end has been passed on

        bool wantsRead() const { return !ended && pending == 0; }
        bool wantsWrite() const { return pending > 0; }
        bool finished() const { return closed; }
    };

    enum class Step { Continue, Failed };

    static short _eventsFor(int fd, const Direction &a, const Direction &b);
    static Step _read(Direction &direction);
    static Step _write(Direction &direction);
    static void _passOnEnd(Direction &direction);

    int _client;
    int _remote;
    const StopSignal &_stop;
    Direction _up;
    Direction _down;
};
