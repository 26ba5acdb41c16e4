#pragma once

#include <atomic>
#include <cstdint>

// Live counters of one tunnel run, shared by every connection thread and read
// by the statistics query without a lock.
class TrafficCounters
{
public:
    std::atomic<std::uint64_t> bytesUp{0};   // client towards the remote side
    std::atomic<std::uint64_t> bytesDown{0}; // remote side towards the client
    std::atomic<std::int64_t> activeStreams{0};
    std::atomic<std::uint64_t> connectionCount{0};

    // Holds one active stream for as long as it lives.
    class StreamGuard
    {
    public:
        explicit StreamGuard(TrafficCounters &counters) : _counters(counters)
        {
            ++_counters.activeStreams;
            ++_counters.connectionCount;
        }
        ~StreamGuard() { --_counters.activeStreams; }
        StreamGuard(const StreamGuard &) = delete;
        StreamGuard &operator=(const StreamGuard &) = delete;

    private:
        TrafficCounters &_counters;
    };
};
