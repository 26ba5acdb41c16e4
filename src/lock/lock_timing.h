#pragma once

#include "lock/lock_policy.h"

#include <QDateTime>

#include <optional>

// When the app left the foreground, and whether its return should lock it.
// Several departures in a row count from the first; a return forgets the
// departure whatever it decides.
class LockTiming
{
public:
    void left(const QDateTime &now);
    // Whether a return at `now` has been away at least the policy's grace
    // period. Never for OnStartupOnly or without a recorded departure.
    bool returned(const QDateTime &now, LockPolicy::Value policy);
    void forget() { _leftAt.reset(); }

    std::optional<QDateTime> leftAt() const { return _leftAt; }

private:
    std::optional<QDateTime> _leftAt;
};
