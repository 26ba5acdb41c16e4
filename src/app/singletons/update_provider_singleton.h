#pragma once

#include "app/model_registry.h"
#include "update/update_provider.h"

#include <QtQml/qqmlregistration.h>

// UpdateProvider as the screens see it: the app's one instance.
struct UpdateProviderSingleton
{
    Q_GADGET
    QML_FOREIGN(UpdateProvider)
    QML_NAMED_ELEMENT(UpdateProvider)
    QML_SINGLETON

public:
    static UpdateProvider *create(QQmlEngine *qml, QJSEngine *)
    {
        return ModelRegistry::require<UpdateProvider>(qml);
    }
};
