#pragma once

#include <QObject>
#include <QString>

// The three things a routing rule can do with traffic, as screens tell them
// apart (colour, icon); any other code the engine may send is Other. A
// QObject only so that QML tools can read its enum.
class PolicyAction : public QObject
{
    Q_OBJECT

public:
    enum Kind {
        Tunnel,
        Bypass,
        Block,
        Other,
    };
    Q_ENUM(Kind)

    static Kind kindOf(const QString &code)
    {
        if (code == QLatin1String("tunnel"))
            return Tunnel;
        if (code == QLatin1String("bypass"))
            return Bypass;
        if (code == QLatin1String("block"))
            return Block;
        return Other;
    }
};
