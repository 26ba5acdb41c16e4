#pragma once

#include "account/subscription_status.h"

#include <QQmlEngine>

// SubscriptionStatus.Primary, Warning and Error, for the status colour. Registered as a
// namespace of enums: a value type may not have an upper-case name.
namespace SubscriptionStatusElement {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(SubscriptionStatus)
QML_NAMED_ELEMENT(SubscriptionStatus)
} // namespace SubscriptionStatusElement
