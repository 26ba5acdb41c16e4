#pragma once

#include "util/session_format.h"

#include <QQmlEngine>

// SessionFormat for the screens: stateless, so each engine gets its own.
struct SessionFormatSingleton
{
    Q_GADGET
    QML_FOREIGN(SessionFormat)
    QML_NAMED_ELEMENT(SessionFormat)
    QML_SINGLETON

public:
    static SessionFormat *create(QQmlEngine *, QJSEngine *) { return new SessionFormat; }
};
