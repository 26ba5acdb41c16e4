#pragma once

#include "account/account_config_binder.h"

#include <QtQml/qqml.h>

// The binder as a QML type: the root gate creates one in its signed-in
// branch.
struct AccountConfigBinderType
{
    Q_GADGET
    QML_FOREIGN(AccountConfigBinder)
    QML_NAMED_ELEMENT(AccountConfigBinder)
};
