#pragma once

#include "app/model_registry.h"
#include "lock/lock_provider.h"

#include <QQmlEngine>
#include <QtQml/qqml.h>

// LockProvider as the screens see it: the app's one instance.
struct LockProviderSingleton
{
    Q_GADGET
    QML_FOREIGN(LockProvider)
    QML_NAMED_ELEMENT(LockProvider)
    QML_SINGLETON

public:
    static LockProvider *create(QQmlEngine *qml, QJSEngine *)
    {
        return ModelRegistry::require<LockProvider>(qml);
    }
};
