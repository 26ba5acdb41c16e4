/*
 * Hands QML the LocaleProvider registered for the calling engine, built on first request; a
 * missing one ends the process.
 */
#pragma once

#include "shell/locale_provider.h"
#include "app/model_registry.h"

#include <QQmlEngine>

struct LocaleProviderSingleton
{
    Q_GADGET
    QML_FOREIGN(LocaleProvider)
    QML_NAMED_ELEMENT(LocaleProvider)
    QML_SINGLETON

public:
    static LocaleProvider *create(QQmlEngine *qml, QJSEngine *) { return ModelRegistry::require<LocaleProvider>(qml); }
};
