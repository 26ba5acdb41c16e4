/*
 * Sends each secret operation to the keychain or to the fallback file. Every operation first
 * awaits _backend, which probes for a keychain once and remembers the answer in _chosen. With the
 * file chosen, calls go straight to it. With the keychain chosen, the file is only a source of
 * leftovers: read falls back to it, and write and remove clear the key from it.
 */
#include "platform/host_secure_store.h"

#include "platform/host_paths.h"
#include "platform/keychain_probe.h"
#include "platform/store_error.h"
#include "util/log.h"

namespace {

const QString kFallbackFileName = QStringLiteral("secure_store_v1.json");

} // namespace

HostSecureStore::HostSecureStore(QString fallbackFile)
    : _file(std::move(fallbackFile))
{
}

QString HostSecureStore::defaultFallbackFile()
{
    return HostPaths::dataDir() + QLatin1Char('/') + kFallbackFileName;
}

QCoro::Task<std::optional<QString>> HostSecureStore::read(QString key)
{
    const Backend backend = co_await _backend();
    if (backend == Backend::File)
        co_return co_await _file.read(key);
    // The keychain is asked first, so its value wins over an older one in the file.
    std::optional<QString> value = co_await _keychain.read(key);
    if (value)
        co_return value;
    co_return co_await _readLeftover(key);
}

QCoro::Task<> HostSecureStore::write(QString key, QString value)
{
    const Backend backend = co_await _backend();
    if (backend == Backend::File) {
        co_await _file.write(key, value);
        co_return;
    }
    // The keychain write comes first: if it throws, the file still holds its copy of the secret.
    co_await _keychain.write(key, value);
    // Only tidying: the keychain's value shadows the old one from now on.
    try {
        co_await _file.remove(key);
    } catch (const StoreError &) {
    }
}

QCoro::Task<> HostSecureStore::remove(QString key)
{
    const Backend backend = co_await _backend();
    if (backend == Backend::File) {
        co_await _file.remove(key);
        co_return;
    }
    // Unlike in write, an error while clearing the file reaches the caller, because the surviving
    // copy would still be readable.
    co_await _keychain.remove(key);
    co_await _dropLeftover(key);
}

QCoro::Task<HostSecureStore::Backend> HostSecureStore::_backend()
{
    // Set only once the choice has succeeded; if the probe throws, _chosen stays empty and the
    // next operation tries again.
    if (!_chosen) {
        // The work carries its own copy of the path and calls a static function, so it does not
        // refer to this object.
        SingleFlight<Backend>::Work choose = [file = _file.path()] { return _choose(file); };
        _chosen = co_await _choice.run(std::move(choose));
    }
    co_return *_chosen;
}

QCoro::Task<HostSecureStore::Backend> HostSecureStore::_choose(QString fallbackFile)
{
    const bool keychain = co_await KeychainProbe::available();
    if (keychain)
        co_return Backend::Keychain;
    Log::line(QStringLiteral("[secure-store] no keychain on this host (no Secret Service on the "
                             "session bus); secrets are kept in %1, readable by this user only")
                  .arg(fallbackFile));
    co_return Backend::File;
}

QCoro::Task<std::optional<QString>> HostSecureStore::_readLeftover(QString key)
{
    if (!_file.exists())
        co_return std::nullopt;
    // A leftover that cannot be read holds nothing usable; the keychain's
    // answer (absent) stands.
    try {
        co_return co_await _file.read(key);
    } catch (const StoreError &) {
    }
    co_return std::nullopt;
}

QCoro::Task<> HostSecureStore::_dropLeftover(QString key)
{
    // A readable stale copy must go, or the removed value would come back on
    // the next read; failing to remove it is a failed removal.
    const std::optional<QString> stale = co_await _readLeftover(key);
    // An unreadable file also comes back as no value, so it is left as it is and the removal
    // succeeds.
    if (stale)
        co_await _file.remove(key);
}
