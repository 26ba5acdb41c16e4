#pragma once

#include "account/account_provider.h"
#include "app/model_registry.h"

#include <QtQml/qqmlregistration.h>

// AccountProvider as the screens see it: the app's one instance.
struct AccountProviderSingleton
{
    Q_GADGET
    QML_FOREIGN(AccountProvider)
    QML_NAMED_ELEMENT(AccountProvider)
    QML_SINGLETON

public:
    static AccountProvider *create(QQmlEngine *qml, QJSEngine *)
    {
        return ModelRegistry::require<AccountProvider>(qml);
    }
};
