#pragma once

#include "app/model_registry.h"
#include "desktop/desktop_preferences.h"

#include <QQmlEngine>
#include <QtQml/qqml.h>

// The desktop habits (start in the tray, notifications) as the settings
// page shows them.
struct DesktopPreferencesSingleton
{
    Q_GADGET
    QML_FOREIGN(DesktopPreferences)
    QML_NAMED_ELEMENT(DesktopPreferences)
    QML_SINGLETON

public:
    static DesktopPreferences *create(QQmlEngine *qml, QJSEngine *)
    {
        return ModelRegistry::require<DesktopPreferences>(qml);
    }
};
