#pragma once

#include "platform/preference_store.h"

#include <QSettings>
#include <QVariant>

#include <memory>

// PreferenceStore over QSettings: a JSON file in the config folder on Linux
// (see JsonSettingsFormat for why not INI), the registry under
// HKEY_CURRENT_USER\Software\korvex on Windows.
//
// Every write is synced before it returns. QSettings writes a complete new
// file next to the old one and renames it into place (QSaveFile, atomic sync
// on by default), under a lock file against other writers, so a crash leaves
// either the old or the new file, never a torn one. A write that fails is
// taken back in memory as well, so reads keep matching the disk. What a
// writer killed mid-save left behind is cleared on opening (StoreLeftovers).
class SettingsPreferenceStore : public PreferenceStore
{
public:
    // The host's own location and format.
    SettingsPreferenceStore();
    SettingsPreferenceStore(const QString &location, QSettings::Format format);

    static QString hostLocation();
    static QSettings::Format hostFormat();

    QString location() const { return _location; }

protected:
    std::optional<QString> _load(const QString &key) const override;
    void _store(const QString &key, const QString &tagged) override;
    void _erase(const QString &key) override;

private:
    // A fresh QSettings per operation: QSettings keeps the first error it ever
    // saw, so a long-lived one would report an old failure forever. The parsed
    // file is shared between instances, so this costs no re-read.
    std::unique_ptr<QSettings> _open() const;
    void _checkReadable(const QSettings &settings) const;
    void _commit(QSettings &settings, const QString &key, const QVariant &previous);
    bool _saved(const QSettings &settings) const;

    QString _location;
    QSettings::Format _format;
};
