#pragma once

#include "app/model_registry.h"
#include "support/support_provider.h"

#include <QtQml/qqmlregistration.h>

// SupportProvider as the screens see it: the app's one instance.
struct SupportProviderSingleton
{
    Q_GADGET
    QML_FOREIGN(SupportProvider)
    QML_NAMED_ELEMENT(SupportProvider)
    QML_SINGLETON

public:
    static SupportProvider *create(QQmlEngine *qml, QJSEngine *)
    {
        return ModelRegistry::require<SupportProvider>(qml);
    }
};
