#pragma once

#include "app/model_registry.h"
#include "tunnel/split_tunnel_provider.h"

#include <QQmlEngine>
#include <QtQml/qqml.h>

// SplitTunnelProvider as the screens see it: the app's one instance.
struct SplitTunnelProviderSingleton
{
    Q_GADGET
    QML_FOREIGN(SplitTunnelProvider)
    QML_NAMED_ELEMENT(SplitTunnelProvider)
    QML_SINGLETON

public:
    static SplitTunnelProvider *create(QQmlEngine *qml, QJSEngine *)
    {
        return ModelRegistry::require<SplitTunnelProvider>(qml);
    }
};
