#pragma once

#include "lock/lock_policy.h"

#include <QtQml/qqml.h>

// The lock policies for QML: LockPolicy.After5m and so on. Registered as a
// namespace of enums: a value type may not have an upper-case name.
namespace LockPolicyEnum {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(LockPolicy)
QML_NAMED_ELEMENT(LockPolicy)
} // namespace LockPolicyEnum
