#pragma once

#include <chrono>
#include <deque>

class Clock;

// How many desktop messages may go out: a burst of a few, then no more
// until the oldest of them is a window's length in the past. A network that
// drops and returns every few seconds costs the user a handful of messages,
// not one each time.
class NotificationRateLimit
{
public:
    static constexpr int defaultBurst = 3;
    static constexpr std::chrono::seconds defaultWindow{60};

    // The clock must outlive the limit.
    explicit NotificationRateLimit(const Clock &clock, int burst = defaultBurst,
                                   std::chrono::microseconds window = defaultWindow);

    // True, and counted, when a message may go out now.
    bool take();

private:
    const Clock &_clock;
    int _burst;
    std::chrono::microseconds _window;
    std::deque<std::chrono::microseconds> _sent;
};
