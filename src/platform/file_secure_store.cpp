/*
 * Keeps string entries as one JSON object in a file. Nothing is cached: each read loads the whole
 * file, and each change loads it, edits the map and saves it all again through _save. The
 * coroutines never suspend, so the work is done within the call and errors reach the awaiter as
 * StoreError. A file that cannot be understood stops writes as well as reads, so it is not
 * overwritten.
 */
#include "platform/file_secure_store.h"

#include "platform/store_error.h"
#include "platform/store_leftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <nlohmann/json.hpp>

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

StoreError accessError(const QString &what, const QString &path)
{
    return StoreError(StoreError::Code::Access, QStringLiteral("cannot %1 %2").arg(what, path));
}

// QMap iterates in key order and ordered_json keeps insertion order, so equal entries always give
// the same bytes.
QByteArray encode(const QMap<QString, QString> &entries)
{
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        object[it.key().toStdString()] = it.value().toStdString();
    return QByteArray::fromStdString(object.dump(2));
}

std::optional<QMap<QString, QString>> decode(const QByteArray &bytes)
{
    // With exceptions switched off, broken JSON gives a discarded value, which is not an object
    // and so ends in nullopt below. An empty file takes the same path.
    const nlohmann::ordered_json object =
        nlohmann::ordered_json::parse(bytes.toStdString(), nullptr, false);
    if (!object.is_object())
        return std::nullopt;
    QMap<QString, QString> entries;
    for (const auto &[key, value] : object.items()) {
        // One wrong value rejects the whole file: {"a":"x","b":1} gives nullopt, not just "a".
        // Skipping "b" would lose it at the next save.
        if (!value.is_string())
            return std::nullopt;
        entries.insert(QString::fromStdString(key),
                       QString::fromStdString(value.get<std::string>()));
    }
    return entries;
}

} // namespace

FileSecureStore::FileSecureStore(QString path)
    : _path(std::move(path))
{
    // A save killed before its rename leaves a temporary that may hold
    // secrets since rotated or removed.
    StoreLeftovers::removeTemporaries(_path);
}

bool FileSecureStore::exists() const
{
    return QFileInfo::exists(_path);
}

QCoro::Task<std::optional<QString>> FileSecureStore::read(QString key)
{
    const Entries entries = _load();
    const auto it = entries.constFind(key);
    if (it == entries.cend())
        co_return std::nullopt;
    co_return *it;
}

QCoro::Task<> FileSecureStore::write(QString key, QString value)
{
    // Nothing suspends between load and save, so two writes on one thread cannot interleave and
    // lose an entry. Separate processes have no such guarantee.
    Entries entries = _load();
    entries.insert(key, value);
    _save(entries);
    co_return;
}

QCoro::Task<> FileSecureStore::remove(QString key)
{
    Entries entries = _load();
    // An absent key is not an error, and the file is left untouched.
    if (entries.remove(key) == 0)
        co_return;
    _save(entries);
}

FileSecureStore::Entries FileSecureStore::_load() const
{
    QFile file(_path);
    // No file means an empty store, the state before the first write and after the last entry is
    // removed.
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw accessError(QStringLiteral("read"), _path);
    const std::optional<Entries> entries = decode(file.readAll());
    if (!entries)
        throw StoreError(StoreError::Code::Format,
                         QStringLiteral("%1 is not a secrets file this client wrote").arg(_path));
    return *entries;
}

void FileSecureStore::_save(const Entries &entries) const
{
    // Removing the last entry deletes the file rather than leaving an empty object behind.
    if (entries.isEmpty())
        _deleteFile();
    else
        _saveFile(entries);
}

void FileSecureStore::_saveFile(const Entries &entries) const
{
    if (!QDir().mkpath(QFileInfo(_path).absolutePath()))
        throw accessError(QStringLiteral("create the folder of"), _path);
    // Writes go to a temporary file that replaces the real one only in commit(). A throw before
    // that destroys the QSaveFile, which discards the temporary and leaves the old file as it was.
    QSaveFile file(_path);
    if (!file.open(QIODevice::WriteOnly))
        throw accessError(QStringLiteral("write"), _path);
    // Narrowed before the first byte goes in. QSaveFile would otherwise copy
    // the old file's mode, or give a new file the umask's, often world-readable.
    if (!file.setPermissions(kOwnerOnly))
        throw accessError(QStringLiteral("restrict the permissions of"), _path);
    // Flushed here because Qt 6.4's commit() ignores a failed final flush and
    // would rename a truncated file into place on a full disk.
    const QByteArray bytes = encode(entries);
    // The checks short-circuit in order, so commit() is reached only after a complete write and a
    // successful flush.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw accessError(QStringLiteral("write"), _path);
}

void FileSecureStore::_deleteFile() const
{
    // QFile::remove also fails when there is no file, which is the wanted result; only a file that
    // still exists is an error.
    if (!QFile::remove(_path) && QFileInfo::exists(_path))
        throw accessError(QStringLiteral("delete"), _path);
}
