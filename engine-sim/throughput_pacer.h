#pragma once

#include <chrono>
#include <cstdint>

// Keeps a byte stream near a set rate: hands out an allowance that grows
// with the time since the start, plus a small burst.
class ThroughputPacer
{
public:
    ThroughputPacer(std::uint64_t bytesPerSecond, std::uint64_t burstBytes);

    std::uint64_t allowance() const;
    void consumed(std::uint64_t bytes) { _used += bytes; }

private:
    std::chrono::steady_clock::time_point _start;
    std::uint64_t _bytesPerSecond;
    std::uint64_t _burstBytes;
    std::uint64_t _used = 0;
};
