#pragma once

#include "policy/personal_rule_list_model.h"

#include <QtQml/qqml.h>

// The list as list views read it from PolicyProvider.
struct PersonalRuleListModelType
{
    Q_GADGET
    QML_FOREIGN(PersonalRuleListModel)
    QML_ANONYMOUS
};
