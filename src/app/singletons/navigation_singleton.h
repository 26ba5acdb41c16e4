#pragma once

#include "shell/navigation.h"

#include <QQmlEngine>

// Navigation.goTo(Navigation.Routes), Navigation.push(Navigation.SpeedTest),
// Navigation.back(). Pure window state with nothing to compose, so each
// engine makes its own (a test's engine starts on the connect page).
struct NavigationSingleton
{
    Q_GADGET
    QML_FOREIGN(Navigation)
    QML_NAMED_ELEMENT(Navigation)
    QML_SINGLETON

public:
    static Navigation *create(QQmlEngine *, QJSEngine *) { return new Navigation; }
};
