#pragma once

#include "util/clock.h"

#include <chrono>

// The clock and the waits of a run, with the product's values as defaults.
// Tests pass a clock they move themselves, so that figures come out exact
// and no test depends on real time.
struct SpeedTestTiming
{
    // Every interval of a run is measured on its steady reading. It must
    // outlive the service.
    const Clock *clock = &Clock::system();
    // Pause between latency probes.
    std::chrono::milliseconds pingGap{80};
    // The download's hard stop, on the real clock; reaching it is not an error.
    std::chrono::milliseconds downloadCap{14'000};
    // How long the upload waits for the endpoint's count before using its own.
    std::chrono::milliseconds countWait{3'000};
    // Each run measures on a thread of its own. Tests whose endpoint moves
    // the clock in step with the bytes it passes keep the run on their own
    // loop instead, where the two take turns.
    bool ownThread = true;

    std::chrono::microseconds now() const { return clock->steady(); }
};
