#pragma once

#include <chrono>
#include <functional>

// The clock and the waits of a run, with the product's values as defaults.
// Tests pass a clock they move themselves, so that figures come out exact
// and no test depends on real time.
struct SpeedTestTiming
{
    using Clock = std::function<std::chrono::microseconds()>;

    static std::chrono::microseconds steadyNow()
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }

    // Monotonic: every interval of a run is measured on it.
    Clock now = &SpeedTestTiming::steadyNow;
    // Pause between latency probes.
    std::chrono::milliseconds pingGap{80};
    // The download's hard stop, on the real clock; reaching it is not an error.
    std::chrono::milliseconds downloadCap{14'000};
    // How long the upload waits for the endpoint's count before using its own.
    std::chrono::milliseconds countWait{3'000};
};
