#pragma once

#include "lock/lock_policy.h"

#include <QtQml/qqml.h>

// The lock policies for QML: LockPolicy.After5m and so on.
struct LockPolicyEnum
{
    Q_GADGET
    QML_FOREIGN(LockPolicy)
    QML_NAMED_ELEMENT(LockPolicy)
    QML_UNCREATABLE("LockPolicy only names the lock policies.")
};
