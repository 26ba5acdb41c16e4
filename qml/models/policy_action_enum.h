#pragma once

#include "policy/policy_action.h"

#include <QtQml/qqml.h>

// The kinds of routing action for QML: PolicyAction.Block and so on.
struct PolicyActionEnum
{
    Q_GADGET
    QML_FOREIGN(PolicyAction)
    QML_NAMED_ELEMENT(PolicyAction)
    QML_UNCREATABLE("PolicyAction only names the kinds of routing action.")
};
