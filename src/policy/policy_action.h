#pragma once

#include <QObject>
#include <QString>

// The three things a routing rule can do with traffic, as screens tell them
// apart (colour, icon); any other code the engine may send is Other.
class PolicyAction
{
    Q_GADGET

public:
    enum Kind {
        Tunnel,
        Bypass,
        Block,
        Other,
    };
    Q_ENUM(Kind)

    static inline const QStringList codes = {QStringLiteral("bypass"), QStringLiteral("tunnel"),
                                             QStringLiteral("block")};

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
