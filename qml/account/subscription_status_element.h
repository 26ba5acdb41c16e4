#pragma once

#include "account/subscription_status.h"

#include <QQmlEngine>

// SubscriptionStatus.Primary, Warning and Error, for the status colour.
struct SubscriptionStatusElement
{
    Q_GADGET
    QML_FOREIGN(SubscriptionStatus)
    QML_NAMED_ELEMENT(SubscriptionStatus)
    QML_UNCREATABLE("SubscriptionStatus only names the status colours.")
};
