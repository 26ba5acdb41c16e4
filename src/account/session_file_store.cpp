/*
 * Reads and writes the session file as one JSON object. write protects both tokens, builds the
 * object in memory and hands it to _save, which replaces the file in one step; read loads the
 * bytes and lets _decode parse and unprotect them. A failure to open, parse, protect or save ends
 * as an empty result or false rather than an error.
 */
#include "account/session_file_store.h"

#include "account/expiry_text.h"
#include "platform/data_protection.h"
#include "platform/host_paths.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

std::optional<QString> stringAt(const Json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

} // namespace

SessionFileStore::SessionFileStore(QString folder, DataProtection &protection)
    : _folder(std::move(folder))
    , _protection(protection)
{
}

QString SessionFileStore::defaultFolder()
{
    return HostPaths::dataDir();
}

QString SessionFileStore::path() const
{
    return _folder + QLatin1Char('/') + QLatin1String(kFileName);
}

QCoro::Task<std::optional<SessionFileStore::Contents>> SessionFileStore::read()
{
    QFile file(path());
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        co_return std::nullopt;
    QByteArray bytes = file.readAll();
    // Closed before the await, so the file is not held open while the tokens are unprotected.
    file.close();
    co_return co_await _decode(std::move(bytes));
}

QCoro::Task<std::optional<SessionFileStore::Contents>> SessionFileStore::_decode(QByteArray bytes)
{
    // With exceptions switched off, broken text parses to a discarded value, which is_object turns
    // away like an array or a bare string.
    const Json object = Json::parse(bytes.toStdString(), nullptr, false);
    if (!object.is_object())
        co_return std::nullopt;
    const std::optional<QString> access = stringAt(object, "access");
    const std::optional<QString> refresh = stringAt(object, "refresh");
    if (!access || !refresh)
        co_return std::nullopt;
    // Unlike the tokens, the expiry may be missing; the contents then carry none and SessionCopies
    // falls back on its own lifetime.
    const std::optional<QString> expires = stringAt(object, "expires");
    try {
        Contents contents;
        contents.access = co_await _protection.unprotect(*access);
        contents.refresh = co_await _protection.unprotect(*refresh);
        contents.expires = expires ? ExpiryText::parse(*expires) : std::nullopt;
        co_return contents;
    } catch (const std::exception &) {
        // A token that no longer decrypts is no session; the other copies
        // decide.
    }
    co_return std::nullopt;
}

QCoro::Task<bool> SessionFileStore::write(QString access, QDateTime expires, QString refresh)
{
    // ordered_json keeps the keys in the order they are inserted below; the plain json type would
    // sort them.
    Json object = Json::object();
    try {
        const QString protectedAccess = co_await _protection.protect(access);
        const QString protectedRefresh = co_await _protection.protect(refresh);
        object["access"] = protectedAccess.toStdString();
        object["refresh"] = protectedRefresh.toStdString();
    } catch (const std::exception &) {
        // Nothing has touched the disk yet, so an earlier file stays as it was.
        co_return false;
    }
    object["expires"] = ExpiryText::format(expires).toStdString();
    co_return _save(QByteArray::fromStdString(object.dump()));
}

bool SessionFileStore::_save(const QByteArray &bytes) const
{
    if (!QDir().mkpath(_folder))
        return false;
    QSaveFile file(path());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Narrowed before the first byte: QSaveFile would give a new file the
    // umask's mode. Flushed here because Qt 6.4's commit() ignores a failed
    // final flush and would rename a truncated file into place.
    if (!file.setPermissions(kOwnerOnly))
        return false;
    // The order makes commit come only after a complete write; on an earlier false the QSaveFile
    // is destroyed uncommitted and the old file remains.
    return file.write(bytes) == bytes.size() && file.flush() && file.commit();
}

void SessionFileStore::deleteFile()
{
    QFile::remove(path());
}
