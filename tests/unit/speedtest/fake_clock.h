#pragma once

#include "speedtest/speed_test_timing.h"

#include <chrono>
#include <memory>

// A clock that only moves when a test (or a scripted server) moves it, so
// that round trips and rates come out exact.
class FakeClock
{
public:
    std::chrono::microseconds now() const { return *_value; }
    void advance(std::chrono::microseconds step) { *_value += step; }

    SpeedTestTiming::Clock function() const
    {
        return [value = _value] { return *value; };
    }

private:
    std::shared_ptr<std::chrono::microseconds> _value =
        std::make_shared<std::chrono::microseconds>(std::chrono::seconds(1000));
};
