/*
 * Turns the gap between a recorded departure and the next return into a yes or no under a lock
 * policy.
 */
#include "lock/lock_timing.h"

void LockTiming::left(const QDateTime &now)
{
    if (!_leftAt)
        _leftAt = now;
}

bool LockTiming::returned(const QDateTime &now, LockPolicy::Value policy)
{
    const std::optional<QDateTime> leftAt = _leftAt;
    _leftAt.reset();
    const std::optional<std::chrono::seconds> grace = LockPolicy::gracePeriod(policy);
    if (!grace || !leftAt)
        return false;
    // Reaching the grace period exactly counts: with 60 seconds, 60000 ms away gives true and
    // 59999 ms gives false.
    return leftAt->msecsTo(now) >= std::chrono::milliseconds(*grace).count();
}
