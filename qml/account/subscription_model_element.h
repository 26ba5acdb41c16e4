#pragma once

#include "account/subscription_model.h"

#include <QQmlEngine>

// The subscription screen's page state, created by the screen itself.
struct SubscriptionModelElement
{
    Q_GADGET
    QML_FOREIGN(SubscriptionModel)
    QML_NAMED_ELEMENT(SubscriptionModel)
};
