#pragma once

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>

// Keeps a byte stream near a set rate: hands out an allowance that grows
// with the time since the start, plus a small burst. Without a rate the
// allowance is unlimited.
class ThroughputPacer
{
public:
    static constexpr std::uint64_t unlimited = std::numeric_limits<std::uint64_t>::max();

    ThroughputPacer(std::optional<std::uint64_t> bytesPerSecond, std::uint64_t burstBytes);

    std::uint64_t allowance() const;
    void consumed(std::uint64_t bytes) { _used += bytes; }

private:
    std::chrono::steady_clock::time_point _start;
    std::optional<std::uint64_t> _bytesPerSecond;
    std::uint64_t _burstBytes;
    std::uint64_t _used = 0;
};
