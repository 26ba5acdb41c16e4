#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <optional>

// How long the app may stay in the background before it locks again, in
// the order the policy picker lists them. QML reads LockPolicy.After5m and
// so on.
class LockPolicy
{
    Q_GADGET

public:
    enum Value {
        Immediate,     // "immediate": any return after losing focus locks
        After1m,       // "1m"
        After5m,       // "5m"
        After15m,      // "15m"
        OnStartupOnly, // "startup": never on return, only at app start
    };
    Q_ENUM(Value)

    // The stored key of a policy.
    static QString key(Value policy);
    // A stored key back to its policy; absent or unknown keys are Immediate.
    static Value fromKey(const std::optional<QString> &key);
    // The time away that locks on return; nothing for OnStartupOnly.
    static std::optional<std::chrono::seconds> gracePeriod(Value policy);
};
