#pragma once

#include "platform/secure_store.h"

#include <QMap>

// SecureStore in a JSON file that only its owner may read (mode 0600), for
// hosts without a keychain. Every change rewrites the whole file atomically;
// the file goes away with its last key. A file that cannot be parsed is
// reported, never overwritten: writing over it would drop every secret in it.
class FileSecureStore : public SecureStore
{
public:
    explicit FileSecureStore(QString path);

    QString path() const { return _path; }
    bool exists() const;

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

private:
    using Entries = QMap<QString, QString>;

    Entries _load() const;
    void _save(const Entries &entries) const;
    void _saveFile(const Entries &entries) const;
    void _deleteFile() const;

    QString _path;
};
