#pragma once

#include <QCoroTask>
#include <QLatin1String>
#include <QString>

// The host's per-user data protection, for stored copies of secrets outside
// the SecureStore (token backups, the cached client config, saved
// configurations).
//
// A protected value is text that starts with a versioned scheme tag; anything
// else is a plain value written before protection existed. unprotect gives a
// plain value back unchanged, so old stores keep working, and the next write
// protects it. A tagged value that fails to decrypt or authenticate throws: it
// never comes back as garbage.
//
// Each scheme has its own tag, so a value is never fed to the wrong decryptor
// and a future scheme can sit next to an old one.
class DataProtection
{
public:
    // AES-256-GCM with a random key kept in the SecureStore (Linux).
    static constexpr QLatin1String kAesGcmTag{"kvxp1:"};
    // The Windows data protection API, bound to the user's logon.
    static constexpr QLatin1String kDpapiTag{"kvxd1:"};

    virtual ~DataProtection() = default;

    virtual QCoro::Task<QString> protect(QString plain) = 0;
    virtual QCoro::Task<QString> unprotect(QString stored) = 0;

    static bool isProtected(const QString &stored);
};
