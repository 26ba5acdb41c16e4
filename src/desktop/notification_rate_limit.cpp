/*
 * Sliding window over the times of granted messages; refused calls are not recorded.
 */
#include "desktop/notification_rate_limit.h"

#include "util/clock.h"

NotificationRateLimit::NotificationRateLimit(const Clock &clock, int burst, std::chrono::microseconds window)
    : _clock(clock)
    , _burst(burst)
    , _window(window)
{
}

bool NotificationRateLimit::take()
{
    const std::chrono::microseconds now = _clock.steady();
    // With the defaults and grants at 0, 10 and 20 s, 59 s is refused and 60 s granted.
    while (!_sent.empty() && now - _sent.front() >= _window)
        _sent.pop_front();
    if (int(_sent.size()) >= _burst)
        return false;
    _sent.push_back(now);
    return true;
}
