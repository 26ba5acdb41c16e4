#pragma once

#include "account/account_list_model.h"

#include <QQmlEngine>

// The list models' shared base, known to QML only through them.
struct AccountListModelElement
{
    Q_GADGET
    QML_FOREIGN(AccountListModel)
    QML_ANONYMOUS
};
