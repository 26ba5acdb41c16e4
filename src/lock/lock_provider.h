#pragma once

#include "async/async_operation.h"
#include "lock/lock_policy.h"
#include "lock/lock_preferences.h"
#include "lock/lock_timing.h"
#include "lock/pin_vault.h"
#include "platform/app_lifecycle.h"
#include "tunnel/connect_lock.h"

#include <QCoroQmlTask>
#include <QObject>
#include <QPointer>

#include <functional>

class Clock;
class PreferenceStore;
class SecureStore;
class UserPresence;

// The app lock: a PIN (kept only as a salted digest), biometric unlock, the
// policy that re-locks the app after time in the background, and the host's
// presence check before every connect when the user asks for it.
//
// With a PIN every start begins locked. Leaving the foreground (a window
// losing focus counts) starts the clock; coming back after the policy's
// grace period locks. There is no limit on attempts here: the lock screen
// keeps two checks from overlapping.
class LockProvider : public QObject, public ConnectLock
{
    Q_OBJECT
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(bool pinSet READ pinSet NOTIFY changed)
    Q_PROPERTY(bool biometricEnabled READ biometricEnabled NOTIFY changed)
    Q_PROPERTY(LockPolicy::Value policy READ policy NOTIFY changed)
    Q_PROPERTY(bool locked READ locked NOTIFY changed)
    Q_PROPERTY(bool requireBiometricOnConnect READ requireBiometricOnConnect NOTIFY changed)

public:
    // What forgetting the PIN does first: the whole sign-out (the tunnel
    // stopped and emptied, the account signed out).
    using SignOut = std::function<QCoro::Task<>()>;

    struct Environment
    {
        PreferenceStore &preferences;
        SecureStore &secrets;
        UserPresence &presence;
        const Clock &clock;
        // The lifecycle followed once loaded; none in tests that drive it.
        AppLifecycle *lifecycle = nullptr;
    };

    explicit LockProvider(Environment environment, QObject *parent = nullptr);

    bool loaded() const { return _loaded; }
    bool pinSet() const { return _pinSet; }
    bool biometricEnabled() const { return _biometricEnabled; }
    LockPolicy::Value policy() const { return _policy; }
    bool locked() const { return _locked; }
    bool requireBiometricOnConnect() const override { return _requireOnConnect; }
    std::optional<QDateTime> backgroundedAt() const { return _timing.leftAt(); }

    // Reads the stored state; with a PIN the app starts locked. Then follows
    // the lifecycle. A secret store that cannot be read keeps the app locked.
    AsyncOperation load();
    // False, with nothing stored, when the PIN is not four to six digits.
    QCoro::Task<bool> setPin(QString pin);
    QCoro::Task<bool> tryUnlockWithPin(QString pin);
    // Only with a PIN and biometric unlock on; any failure of the check is false.
    QCoro::Task<bool> tryUnlockWithBiometric(QString reason);
    // A reader present and a biometric enrolled; false on any error.
    QCoro::Task<bool> biometricAvailable();
    QCoro::Task<bool> authenticateForConnect(QString reason) override;
    // Removes the PIN and biometric unlock; the policy and the check on
    // connect stay.
    QCoro::Task<> reset();
    // Signs out, then resets; a failed sign-out leaves the lock as it was.
    QCoro::Task<> forgetPin();
    void setSignOut(SignOut signOut) { _signOut = std::move(signOut); }

    // The stored flags and policy; a store that refuses the write leaves
    // them as they were (and says so in the log).
    Q_INVOKABLE void setBiometricEnabled(bool enabled);
    Q_INVOKABLE void setRequireBiometricOnConnect(bool enabled);
    Q_INVOKABLE void setPolicy(LockPolicy::Value policy);
    // Locks at once; nothing without a PIN.
    Q_INVOKABLE void lockNow();
    void handleLifecycle(AppLifecycle::State state);

    // ---- The same operations for QML; failures give false or are logged ----
    Q_INVOKABLE QCoro::QmlTask setPinTask(const QString &pin);
    Q_INVOKABLE QCoro::QmlTask tryUnlockWithPinTask(const QString &pin);
    Q_INVOKABLE QCoro::QmlTask tryUnlockWithBiometricTask(const QString &reason);
    Q_INVOKABLE QCoro::QmlTask biometricAvailableTask();
    Q_INVOKABLE QCoro::QmlTask resetTask();
    Q_INVOKABLE QCoro::QmlTask forgetPinTask();

signals:
    void changed();

private:
    QCoro::Task<> _load();
    void _readPreferences();
    void _unlock();
    void _changeSetting(const QString &what, const std::function<void()> &storeAndApply);
    QCoro::Task<bool> _quietly(QCoro::Task<bool> task, QString what);
    QCoro::Task<> _logged(QCoro::Task<> task, QString what);

    LockPreferences _preferences;
    PinVault _vault;
    UserPresence &_presence;
    const Clock &_clock;
    QPointer<AppLifecycle> _lifecycle;
    LockTiming _timing;
    SignOut _signOut;

    bool _loaded = false;
    bool _pinSet = false;
    bool _biometricEnabled = false;
    LockPolicy::Value _policy = LockPolicy::Immediate;
    bool _locked = false;
    bool _requireOnConnect = false;
};
