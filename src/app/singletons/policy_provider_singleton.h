#pragma once

#include "app/model_registry.h"
#include "policy/policy_provider.h"

#include <QtQml/qqmlregistration.h>

// PolicyProvider as the screens see it: the app's one instance, built when a
// screen first asks for it.
struct PolicyProviderSingleton
{
    Q_GADGET
    QML_FOREIGN(PolicyProvider)
    QML_NAMED_ELEMENT(PolicyProvider)
    QML_SINGLETON

public:
    static PolicyProvider *create(QQmlEngine *qml, QJSEngine *)
    {
        return ModelRegistry::require<PolicyProvider>(qml);
    }
};
