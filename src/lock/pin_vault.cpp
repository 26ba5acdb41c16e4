/*
 * Keeps a PIN as two separate store entries and checks a candidate by hashing it again with the
 * stored salt. The two entries are not changed atomically, so the order of the steps in store and
 * erase matters, with the digest entry alone deciding whether a PIN exists.
 */
#include "lock/pin_vault.h"

#include "lock/pin_digest.h"
#include "platform/secure_store.h"

PinVault::PinVault(SecureStore &store)
    : _store(store)
{
}

QCoro::Task<bool> PinVault::hasPin()
{
    QCoro::Task<std::optional<QString>> reading = _store.read(hashKey);
    const std::optional<QString> hash = co_await std::move(reading);
    co_return hash && !hash->isEmpty();
}

QCoro::Task<> PinVault::store(QString pin)
{
    const QString salt = PinDigest::newSalt();
    const QString hash = PinDigest::digest(salt, pin);
    QCoro::Task<> savingSalt = _store.write(saltKey, salt);
    co_await std::move(savingSalt);
    // Written last: if saving the salt throws on a first set-up, no digest exists and hasPin still
    // gives false.
    QCoro::Task<> savingHash = _store.write(hashKey, hash);
    co_await std::move(savingHash);
}

QCoro::Task<bool> PinVault::matches(QString pin)
{
    QCoro::Task<std::optional<QString>> readingHash = _store.read(hashKey);
    const std::optional<QString> hash = co_await std::move(readingHash);
    QCoro::Task<std::optional<QString>> readingSalt = _store.read(saltKey);
    const std::optional<QString> salt = co_await std::move(readingSalt);
    if (!hash || !salt)
        co_return false;
    co_return PinDigest::sameDigest(*hash, PinDigest::digest(*salt, pin));
}

QCoro::Task<> PinVault::erase()
{
    // Once the digest is gone hasPin gives false, even if removing the salt then fails.
    QCoro::Task<> removingHash = _store.remove(hashKey);
    co_await std::move(removingHash);
    QCoro::Task<> removingSalt = _store.remove(saltKey);
    co_await std::move(removingSalt);
}
