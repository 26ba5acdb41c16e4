#pragma once

#include "lock/lock_policy.h"

#include <QString>

class PreferenceStore;

// The lock's three plain preferences. Absent keys read as off and as the
// Immediate policy; store failures reach the caller.
class LockPreferences
{
public:
    static inline const QString biometricEnabledKey = QStringLiteral("lock_biometric_enabled");
    static inline const QString requireOnConnectKey = QStringLiteral("lock_require_biometric_on_connect");
    static inline const QString policyKey = QStringLiteral("lock_policy");

    explicit LockPreferences(PreferenceStore &store);

    bool biometricEnabled() const;
    bool requireOnConnect() const;
    LockPolicy::Value policy() const;

    void setBiometricEnabled(bool enabled);
    void setRequireOnConnect(bool enabled);
    void setPolicy(LockPolicy::Value policy);

private:
    PreferenceStore &_store;
};
