#pragma once

#include "policy/policy_category_list_model.h"

#include <QtQml/qqml.h>

// The list as list views read it from PolicyProvider.
struct PolicyCategoryListModelType
{
    Q_GADGET
    QML_FOREIGN(PolicyCategoryListModel)
    QML_ANONYMOUS
};
