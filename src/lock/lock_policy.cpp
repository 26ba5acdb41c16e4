/*
 * Maps each lock policy to its stored key and grace period through one table, searched by policy
 * or by key.
 */
#include "lock/lock_policy.h"

#include <array>

namespace {

struct PolicyRow
{
    LockPolicy::Value policy;
    const char *key;
    // Empty means that no time away locks, unlike zero seconds.
    std::optional<std::chrono::seconds> grace;
};

using std::chrono::seconds;

const std::array<PolicyRow, 5> policyRows{{
    {LockPolicy::Immediate, "immediate", seconds(0)},
    {LockPolicy::After1m, "1m", seconds(60)},
    {LockPolicy::After5m, "5m", seconds(300)},
    {LockPolicy::After15m, "15m", seconds(900)},
    {LockPolicy::OnStartupOnly, "startup", std::nullopt},
}};

// A value without a row falls back to the first one, so Immediate, the strictest policy, must stay
// in front.
const PolicyRow &rowOf(LockPolicy::Value policy)
{
    for (const PolicyRow &row : policyRows) {
        if (row.policy == policy)
            return row;
    }
    return policyRows.front();
}

} // namespace

QString LockPolicy::key(Value policy)
{
    return QString::fromLatin1(rowOf(policy).key);
}

// "5m" gives After5m, but "5M" gives Immediate.
LockPolicy::Value LockPolicy::fromKey(const std::optional<QString> &key)
{
    if (key) {
        for (const PolicyRow &row : policyRows) {
            if (*key == QLatin1String(row.key))
                return row.policy;
        }
    }
    return Immediate;
}

std::optional<std::chrono::seconds> LockPolicy::gracePeriod(Value policy)
{
    return rowOf(policy).grace;
}
