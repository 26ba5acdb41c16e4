/*
 * Reads the stored flags once, at construction, and answers from memory from then on. Changes
 * reach the field first and the store last, so a failed write loses only what the next start would
 * have read.
 */
#include "desktop/desktop_preferences.h"

#include "platform/preference_store.h"
#include "util/log.h"

#include <exception>

// _store is declared before the flags, so it is already bound when their initialisers call
// _read().
DesktopPreferences::DesktopPreferences(PreferenceStore &store, QObject *parent)
    : QObject(parent)
    , _store(store)
    , _startMinimised(_read(startMinimisedKey, false))
    , _notifications(_read(notificationsKey, true))
    , _windowSeen(_read(windowSeenKey, false))
    , _closeTold(_read(closeToldKey, false))
{
}

void DesktopPreferences::setStartMinimised(bool on)
{
    _change(_startMinimised, startMinimisedKey, on);
}

void DesktopPreferences::setNotificationsEnabled(bool on)
{
    _change(_notifications, notificationsKey, on);
}

void DesktopPreferences::_change(bool &field, const QString &key, bool on)
{
    // Setting the value already held neither signals nor writes.
    if (on == field)
        return;
    field = on;
    emit changed();
    _write(key, on);
}

void DesktopPreferences::setTrayAvailable(bool available)
{
    if (available == _trayAvailable)
        return;
    // Held for this run only: tray support is reported by the caller and never stored.
    _trayAvailable = available;
    emit trayAvailableChanged();
}

void DesktopPreferences::markWindowSeen()
{
    if (_windowSeen)
        return;
    _windowSeen = true;
    _write(windowSeenKey, true);
}

void DesktopPreferences::markCloseTold()
{
    if (_closeTold)
        return;
    _closeTold = true;
    _write(closeToldKey, true);
}

bool DesktopPreferences::_read(const QString &key, bool fallback) const
{
    try {
        // A key without a value and a store that throws both end in the fallback.
        return _store.boolean(key).value_or(fallback);
    } catch (const std::exception &) {
        return fallback;
    }
}

void DesktopPreferences::_write(const QString &key, bool value)
{
    try {
        _store.setBoolean(key, value);
    } catch (const std::exception &error) {
        Log::line(QStringLiteral("[korvex] desktop setting ") + key + QStringLiteral(" not stored: ")
                  + QString::fromUtf8(error.what()));
    }
}
