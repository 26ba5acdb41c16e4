#pragma once

#include "account/qr_login_link.h"
#include "engine/config_link.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqml.h>

// What a scanned text asks the connect page to do: approve another
// device's QR sign-in, import a server, or nothing (another kind of code).
class QrImport : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Kind {
        LoginCode,  // "nonce": another device waits for approval
        ServerLink, // "config": a server to add
        OtherCode,  // a code of another scheme
        Malformed,  // "error": a "korvex://" link that describes no server
    };
    Q_ENUM(Kind)

    using QObject::QObject;

    // {"kind", and "nonce", "config" or "error" by kind}. The error text
    // never repeats the link: it holds the server's key.
    Q_INVOKABLE static QVariantMap read(const QString &text)
    {
        if (const std::optional<QString> nonce = QrLoginLink::parseQrLoginNonce(text))
            return {{QStringLiteral("kind"), LoginCode}, {QStringLiteral("nonce"), *nonce}};
        try {
            const std::optional<TunnelConfig> config = ConfigLink::parse(text);
            if (!config)
                return {{QStringLiteral("kind"), OtherCode}};
            return {{QStringLiteral("kind"), ServerLink}, {QStringLiteral("config"), QVariant::fromValue(*config)}};
        } catch (const std::exception &error) {
            return {{QStringLiteral("kind"), Malformed}, {QStringLiteral("error"), QString::fromUtf8(error.what())}};
        }
    }
};
