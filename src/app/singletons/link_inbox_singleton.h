#pragma once

#include "app/model_registry.h"
#include "shell/link_inbox.h"

#include <QQmlEngine>
#include <QtQml/qqml.h>

// LinkInbox as the screens see it: the app's one instance, fed by the
// command line and by later launches.
struct LinkInboxSingleton
{
    Q_GADGET
    QML_FOREIGN(LinkInbox)
    QML_NAMED_ELEMENT(LinkInbox)
    QML_SINGLETON

public:
    static LinkInbox *create(QQmlEngine *qml, QJSEngine *)
    {
        return ModelRegistry::require<LinkInbox>(qml);
    }
};
