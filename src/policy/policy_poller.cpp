/*
 * Calls a function periodically from a single timer; a new start drops the old interval and waits
 * a full new one.
 */
#include "policy/policy_poller.h"

PolicyPoller::PolicyPoller(std::function<void()> tick, QObject *parent)
    : QObject(parent)
    , _tick(std::move(tick))
{
    connect(&_timer, &QTimer::timeout, this, [this] { _tick(); });
}

void PolicyPoller::start(std::chrono::milliseconds interval)
{
    _timer.stop();
    _timer.start(interval);
}

void PolicyPoller::stop()
{
    _timer.stop();
}

std::optional<std::chrono::milliseconds> PolicyPoller::interval() const
{
    // A stopped QTimer still remembers its interval, so its activity is checked first.
    if (!_timer.isActive())
        return std::nullopt;
    return _timer.intervalAsDuration();
}
