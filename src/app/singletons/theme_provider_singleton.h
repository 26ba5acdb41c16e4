/*
 * Gives QML the ThemeProvider as a singleton, looked up in ModelRegistry with the engine that
 * asks.
 */
#pragma once

#include "app/model_registry.h"
#include "shell/theme_provider.h"

#include <QQmlEngine>

struct ThemeProviderSingleton
{
    Q_GADGET
    QML_FOREIGN(ThemeProvider)
    QML_NAMED_ELEMENT(ThemeProvider)
    QML_SINGLETON

public:
    static ThemeProvider *create(QQmlEngine *qml, QJSEngine *) { return ModelRegistry::require<ThemeProvider>(qml); }
};
