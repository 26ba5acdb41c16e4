/*
 * Keeps the state of the app lock in memory and in step with the PIN vault and the preferences.
 * load() fills it once and then subscribes to the app lifecycle, whose events start the time away
 * and may lock the app on return. Unlocking goes through the PIN or the presence check and ends in
 * _unlock(). Changes are written to storage before the members follow, and changed() tells
 * observers to read them all again. The Task methods at the end wrap the coroutines for QML.
 */
#include "lock/lock_provider.h"

#include "lock/pin_digest.h"
#include "platform/store_error.h"
#include "platform/user_presence.h"
#include "util/clock.h"
#include "util/failure_text.h"
#include "util/log.h"

namespace {

void logLine(const QString &text)
{
    Log::line(QStringLiteral("[lock] ") + text);
}

} // namespace

LockProvider::LockProvider(Environment environment, QObject *parent)
    : QObject(parent)
    , _preferences(environment.preferences)
    , _vault(environment.secrets)
    , _presence(environment.presence)
    , _clock(environment.clock)
    , _lifecycle(environment.lifecycle)
{
}

AsyncOperation LockProvider::load()
{
    return _load();
}

QCoro::Task<> LockProvider::_load()
{
    // The first failure must not prevent the second read or the publishing of the state, so it is
    // kept and rethrown at the very end. If both reads fail, the vault's error is the one
    // reported.
    std::exception_ptr failure;
    try {
        _readPreferences();
    } catch (const StoreError &) {
        failure = std::current_exception();
    }
    try {
        QCoro::Task<bool> reading = _vault.hasPin();
        _pinSet = co_await std::move(reading);
    } catch (const StoreError &) {
        // Whether a PIN guards the app is unknown: keep it locked. Forgetting
        // the PIN (a sign-out) is the way out, as with a lost digest.
        _pinSet = true;
        failure = std::current_exception();
    }
    _locked = _pinSet;
    _loaded = true;
    emit changed();
    // Follows the lifecycle only now, because handleLifecycle() depends on _pinSet and _policy
    // being read.
    if (_lifecycle)
        connect(_lifecycle, &AppLifecycle::changed, this, &LockProvider::handleLifecycle);
    if (failure) {
        logLine(QStringLiteral("stored lock state not read: ") + failureText(failure));
        std::rethrow_exception(failure);
    }
}

// A read that throws leaves the later members at their defaults: if the second fails, the
// biometric flag is set but the policy stays Immediate.
void LockProvider::_readPreferences()
{
    _biometricEnabled = _preferences.biometricEnabled();
    _requireOnConnect = _preferences.requireOnConnect();
    _policy = _preferences.policy();
}

// The members change only after the vault has stored the PIN, so an exception leaves the lock as
// it was. A new PIN leaves the app unlocked.
QCoro::Task<bool> LockProvider::setPin(QString pin)
{
    if (!PinDigest::isValidPin(pin))
        co_return false;
    QCoro::Task<> storing = _vault.store(pin);
    co_await std::move(storing);
    _pinSet = true;
    _locked = false;
    emit changed();
    co_return true;
}

// Without a PIN there is nothing to check and the answer is true. A vault error is passed on to
// the caller and is not reported as a wrong PIN.
QCoro::Task<bool> LockProvider::tryUnlockWithPin(QString pin)
{
    if (!_pinSet)
        co_return true;
    QCoro::Task<bool> checking = _vault.matches(pin);
    if (!co_await std::move(checking))
        co_return false;
    _unlock();
    co_return true;
}

// An error in the check counts as a refusal, and the app stays locked until a later attempt
// succeeds.
QCoro::Task<bool> LockProvider::tryUnlockWithBiometric(QString reason)
{
    if (!_pinSet || !_biometricEnabled)
        co_return false;
    try {
        QCoro::Task<bool> checking = _presence.authenticate(reason);
        if (!co_await std::move(checking))
            co_return false;
    } catch (const std::exception &error) {
        logLine(QStringLiteral("biometric unlock failed: ") + QString::fromUtf8(error.what()));
        co_return false;
    }
    _unlock();
    co_return true;
}

// The recorded departure is dropped too, so that time away before this unlock does not count at a
// later return.
void LockProvider::_unlock()
{
    _locked = false;
    _timing.forget();
    emit changed();
}

// Asks for device support, then the ability to check, then enrolled biometrics; the first "no"
// ends the chain.
QCoro::Task<bool> LockProvider::biometricAvailable()
{
    try {
        QCoro::Task<bool> supporting = _presence.isDeviceSupported();
        if (!co_await std::move(supporting))
            co_return false;
        QCoro::Task<bool> checking = _presence.canCheckBiometrics();
        if (!co_await std::move(checking))
            co_return false;
        QCoro::Task<QStringList> listing = _presence.enrolledBiometrics();
        const QStringList enrolled = co_await std::move(listing);
        co_return !enrolled.isEmpty();
    } catch (const std::exception &error) {
        logLine(QStringLiteral("presence check not available: ") + QString::fromUtf8(error.what()));
        co_return false;
    }
}

// Independent of the lock: it needs neither a PIN nor biometric unlock, and it leaves _locked
// alone.
QCoro::Task<bool> LockProvider::authenticateForConnect(QString reason)
{
    try {
        QCoro::Task<bool> checking = _presence.authenticate(reason);
        co_return co_await std::move(checking);
    } catch (const std::exception &error) {
        logLine(QStringLiteral("presence check before connect failed: ") + QString::fromUtf8(error.what()));
        co_return false;
    }
}

// The vault is erased first; if that throws, the flags and the lock state stay untouched.
QCoro::Task<> LockProvider::reset()
{
    QCoro::Task<> erasing = _vault.erase();
    co_await std::move(erasing);
    _preferences.setBiometricEnabled(false);
    _pinSet = false;
    _biometricEnabled = false;
    _locked = false;
    _timing.forget();
    emit changed();
}

// Without a sign-out handler this is a plain reset. An exception from the handler skips the reset.
QCoro::Task<> LockProvider::forgetPin()
{
    if (_signOut) {
        QCoro::Task<> signingOut = _signOut();
        co_await std::move(signingOut);
    }
    QCoro::Task<> resetting = reset();
    co_await std::move(resetting);
}

void LockProvider::setBiometricEnabled(bool enabled)
{
    // Capturing by reference is fine because _changeSetting() runs the lambda before it returns.
    _changeSetting(QStringLiteral("biometric unlock"), [&] {
        _preferences.setBiometricEnabled(enabled);
        _biometricEnabled = enabled;
    });
}

void LockProvider::setRequireBiometricOnConnect(bool enabled)
{
    _changeSetting(QStringLiteral("check on connect"), [&] {
        _preferences.setRequireOnConnect(enabled);
        _requireOnConnect = enabled;
    });
}

void LockProvider::setPolicy(LockPolicy::Value policy)
{
    _changeSetting(QStringLiteral("lock policy"), [&] {
        _preferences.setPolicy(policy);
        _policy = policy;
    });
}

// Stores first, so that a refused write leaves the setting as it was; the
// observers hear either way, so that a switch flipped in vain flips back.
void LockProvider::_changeSetting(const QString &what, const std::function<void()> &storeAndApply)
{
    try {
        storeAndApply();
    } catch (const StoreError &error) {
        logLine(what + QStringLiteral(" not stored: ") + error.codeText());
    }
    emit changed();
}

void LockProvider::lockNow()
{
    if (!_pinSet)
        return;
    _locked = true;
    _timing.forget();
    emit changed();
}

void LockProvider::handleLifecycle(AppLifecycle::State state)
{
    if (!_pinSet)
        return;
    switch (state) {
    case AppLifecycle::Inactive:
    case AppLifecycle::Paused:
        _timing.left(_clock.now());
        return;
    case AppLifecycle::Resumed:
        // returned() stands first so that it also runs while the app is already locked; changed()
        // is sent only when the lock actually closes. With After5m the grace period handed on is
        // 300 seconds.
        if (_timing.returned(_clock.now(), _policy) && !_locked) {
            _locked = true;
            emit changed();
        }
        return;
    // These states neither start nor end the time away.
    case AppLifecycle::Hidden:
    case AppLifecycle::Detached:
        return;
    }
}

// Takes the task by value, so it lives in this coroutine's frame until it finishes. QML gets false
// in place of an exception.
QCoro::Task<bool> LockProvider::_quietly(QCoro::Task<bool> task, QString what)
{
    try {
        co_return co_await std::move(task);
    } catch (const std::exception &) {
        logLine(what + QStringLiteral(" failed: ") + failureText(std::current_exception()));
    }
    co_return false;
}

QCoro::Task<> LockProvider::_logged(QCoro::Task<> task, QString what)
{
    try {
        co_await std::move(task);
    } catch (const std::exception &) {
        logLine(what + QStringLiteral(" failed: ") + failureText(std::current_exception()));
    }
}

// setPin() takes its own copy of the string, which the coroutine needs once this call has
// returned.
QCoro::QmlTask LockProvider::setPinTask(const QString &pin)
{
    return _quietly(setPin(pin), QStringLiteral("setting the PIN"));
}

QCoro::QmlTask LockProvider::tryUnlockWithPinTask(const QString &pin)
{
    return _quietly(tryUnlockWithPin(pin), QStringLiteral("checking the PIN"));
}

// Needs no wrapper, as the coroutine already turns exceptions from the check into false.
QCoro::QmlTask LockProvider::tryUnlockWithBiometricTask(const QString &reason)
{
    return tryUnlockWithBiometric(reason);
}

QCoro::QmlTask LockProvider::biometricAvailableTask()
{
    return biometricAvailable();
}

QCoro::QmlTask LockProvider::resetTask()
{
    return _logged(reset(), QStringLiteral("resetting the lock"));
}

QCoro::QmlTask LockProvider::forgetPinTask()
{
    return _logged(forgetPin(), QStringLiteral("forgetting the PIN"));
}
