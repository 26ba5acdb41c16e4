/*
 * Keeps two remembered values in memory and writes changes through to the preference store.
 * Setters change memory first, so after a failed write the new value still holds for this object's
 * lifetime.
 */
#include "update/update_preferences.h"

#include "platform/preference_store.h"
#include "util/log.h"

#include <exception>

UpdatePreferences::UpdatePreferences(PreferenceStore &store)
    : _store(store)
{
}

void UpdatePreferences::load()
{
    if (_loaded)
        return;
    // Set before the reads, so a failed read is not tried again.
    _loaded = true;
    // An unreadable value counts as never stored: the worst outcome is one
    // early check or a banner shown again.
    try {
        // Each value has its own try block, so one unreadable value does not cost the other.
        _snoozed = _store.text(QString::fromLatin1(kSnoozedKey));
    } catch (const std::exception &) {
    }
    try {
        const std::optional<qint64> ms = _store.integer(QString::fromLatin1(kLastCheckKey));
        // Zero or a negative number leaves the time unset, as if no check had run.
        if (ms && *ms > 0)
            _lastCheck = QDateTime::fromMSecsSinceEpoch(*ms);
    } catch (const std::exception &) {
    }
}

void UpdatePreferences::setLastCheck(const QDateTime &when)
{
    _lastCheck = when;
    try {
        _store.setInteger(QString::fromLatin1(kLastCheckKey), when.toMSecsSinceEpoch());
    } catch (const std::exception &error) {
        Log::line(QStringLiteral("UpdateProvider: last check time not stored: ") + QString::fromUtf8(error.what()));
    }
}

void UpdatePreferences::setSnoozedVersion(const QString &version)
{
    _snoozed = version;
    try {
        _store.setText(QString::fromLatin1(kSnoozedKey), version);
    } catch (const std::exception &error) {
        Log::line(QStringLiteral("UpdateProvider: snoozed version not stored: ") + QString::fromUtf8(error.what()));
    }
}
