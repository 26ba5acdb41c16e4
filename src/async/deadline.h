#pragma once

#include "util/clock.h"

#include <algorithm>
#include <chrono>

// A point on the steady clock that several waits share: each wait gets what
// is left of one overall limit. The waits it feeds run on real timers, so
// callers keep the host's clock unless their waits are simulated too.
class Deadline
{
public:
    explicit Deadline(std::chrono::milliseconds limit, const Clock &clock = Clock::system())
        : _clock(clock)
        , _at(clock.steady() + limit)
    {
    }

    std::chrono::milliseconds remaining() const
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(_at - _clock.steady());
        return std::max(std::chrono::milliseconds(0), left);
    }

private:
    const Clock &_clock;
    std::chrono::microseconds _at;
};
