#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include <optional>

class DataProtection;

// The session file: the last line of defence for a sign-in when both the
// preferences and the keychain lose it. One JSON object, "access", "refresh"
// and "expires" in that order, rewritten whole, owner-only; the two tokens are
// stored protected, and plain tokens written before protection existed are
// still read. Nothing here raises: a file that cannot be read is no session,
// one that cannot be written is reported as false.
//
// The data protection must outlive the store.
class SessionFileStore
{
public:
    struct Contents
    {
        QString access;
        std::optional<QDateTime> expires;
        QString refresh;
    };

    static constexpr const char *kFileName = "session.json";

    SessionFileStore(QString folder, DataProtection &protection);

    // The per-user application-support folder of this host.
    static QString defaultFolder();

    QString path() const;

    QCoro::Task<std::optional<Contents>> read();
    QCoro::Task<bool> write(QString access, QDateTime expires, QString refresh);
    void deleteFile();

private:
    QCoro::Task<std::optional<Contents>> _decode(QByteArray bytes);
    bool _save(const QByteArray &bytes) const;

    QString _folder;
    DataProtection &_protection;
};
