#pragma once

#include "shell/user_agent.h"

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

// The application's name on the wire, for the settings screen's version row.
// The process-wide values are resolved before the first screen is built.
class AppVersion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString userAgentString READ userAgentString CONSTANT)
    // The user-agent text after its last "/": the version without the
    // platform prefix.
    Q_PROPERTY(QString version READ version CONSTANT)

public:
    explicit AppVersion(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    QString userAgentString() const { return UserAgent::current().userAgentString(); }
    QString version() const { return userAgentString().section(QLatin1Char('/'), -1); }
};
