#pragma once

#include "app/model_registry.h"
#include "tunnel/tunnel_provider.h"

#include <QQmlEngine>
#include <QtQml/qqml.h>

// TunnelProvider as the screens see it: the app's one instance.
struct TunnelProviderSingleton
{
    Q_GADGET
    QML_FOREIGN(TunnelProvider)
    QML_NAMED_ELEMENT(TunnelProvider)
    QML_SINGLETON

public:
    static TunnelProvider *create(QQmlEngine *qml, QJSEngine *)
    {
        return ModelRegistry::require<TunnelProvider>(qml);
    }
};
