#pragma once

#include "account/usage_model.h"

#include <QQmlEngine>

// The usage screen's page state, created by the screen itself.
struct UsageModelElement
{
    Q_GADGET
    QML_FOREIGN(UsageModel)
    QML_NAMED_ELEMENT(UsageModel)
};
