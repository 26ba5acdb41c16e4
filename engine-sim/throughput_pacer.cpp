/*
 * Works out how many more bytes may pass now, from the time since construction and the bytes
 * already reported as consumed.
 */
#include "throughput_pacer.h"

ThroughputPacer::ThroughputPacer(std::optional<std::uint64_t> bytesPerSecond, std::uint64_t burstBytes)
    : _start(std::chrono::steady_clock::now())
    , _bytesPerSecond(bytesPerSecond)
    , _burstBytes(burstBytes)
{
}

std::uint64_t ThroughputPacer::allowance() const
{
    if (!_bytesPerSecond)
        return unlimited;
    const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - _start);
    // At 1000 bytes per second with a burst of 500, two seconds earn 2500.
    const auto earned = std::uint64_t(elapsed.count()) * *_bytesPerSecond / 1'000'000 + _burstBytes;
    return earned > _used ? earned - _used : 0;
}
