/*
 * Reads and writes the lock settings straight through the preference store, keeping no copy of its
 * own.
 */
#include "lock/lock_preferences.h"

#include "platform/preference_store.h"

LockPreferences::LockPreferences(PreferenceStore &store)
    : _store(store)
{
}

bool LockPreferences::biometricEnabled() const
{
    return _store.boolean(biometricEnabledKey).value_or(false);
}

bool LockPreferences::requireOnConnect() const
{
    return _store.boolean(requireOnConnectKey).value_or(false);
}

// An absent key arrives in fromKey() as an empty optional.
LockPolicy::Value LockPreferences::policy() const
{
    return LockPolicy::fromKey(_store.text(policyKey));
}

void LockPreferences::setBiometricEnabled(bool enabled)
{
    _store.setBoolean(biometricEnabledKey, enabled);
}

void LockPreferences::setRequireOnConnect(bool enabled)
{
    _store.setBoolean(requireOnConnectKey, enabled);
}

// Stores the text key and not the enum's number, so reordering the enum keeps saved policies
// valid.
void LockPreferences::setPolicy(LockPolicy::Value policy)
{
    _store.setText(policyKey, LockPolicy::key(policy));
}
