#include "platform/settings_preference_store.h"

#include "platform/host_paths.h"
#include "platform/json_settings_format.h"
#include "platform/store_error.h"
#include "platform/store_leftovers.h"

#include <QFile>

namespace {

#ifdef Q_OS_WIN
const QString kRegistryKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\korvex");
#else
const QString kFileName = QStringLiteral("preferences.json");
#endif

void restore(QSettings &settings, const QString &key, const QVariant &previous)
{
    if (previous.isValid())
        settings.setValue(key, previous);
    else
        settings.remove(key);
}

} // namespace

SettingsPreferenceStore::SettingsPreferenceStore()
    : SettingsPreferenceStore(hostLocation(), hostFormat())
{
}

SettingsPreferenceStore::SettingsPreferenceStore(const QString &location, QSettings::Format format)
    : _location(location)
    , _format(format)
{
    if (_format == QSettings::NativeFormat)
        return;
    StoreLeftovers::removeAbandonedLock(_location);
    StoreLeftovers::removeTemporaries(_location);
}

QString SettingsPreferenceStore::hostLocation()
{
#ifdef Q_OS_WIN
    return kRegistryKey;
#else
    return HostPaths::configDir() + QLatin1Char('/') + kFileName;
#endif
}

QSettings::Format SettingsPreferenceStore::hostFormat()
{
#ifdef Q_OS_WIN
    return QSettings::NativeFormat;
#else
    return JsonSettingsFormat::format();
#endif
}

std::unique_ptr<QSettings> SettingsPreferenceStore::_open() const
{
    return std::make_unique<QSettings>(_location, _format);
}

std::optional<QString> SettingsPreferenceStore::_load(const QString &key) const
{
    const std::unique_ptr<QSettings> settings = _open();
    _checkReadable(*settings);
    const QVariant value = settings->value(key);
    if (!value.isValid())
        return std::nullopt;
    if (value.typeId() != QMetaType::QString)
        throw StoreError(StoreError::Code::Format,
                         QStringLiteral("preference \"%1\" is not stored as text").arg(key));
    return value.toString();
}

void SettingsPreferenceStore::_checkReadable(const QSettings &settings) const
{
    // For a file, QSettings' status on opening also reports a failed retry of
    // a change that an earlier failed write left in memory, which says nothing
    // about reading; so ask the file itself. A FormatError means the file was
    // damaged outside the client: it reads as empty and the next write
    // replaces it, as QSettings does.
    bool readable = settings.status() != QSettings::AccessError;
    if (_format != QSettings::NativeFormat) {
        QFile file(_location);
        readable = !file.exists() || file.open(QIODevice::ReadOnly);
    }
    if (!readable)
        throw StoreError(StoreError::Code::Access,
                         QStringLiteral("cannot read the preferences at %1").arg(_location));
}

void SettingsPreferenceStore::_store(const QString &key, const QString &tagged)
{
    const std::unique_ptr<QSettings> settings = _open();
    const QVariant previous = settings->value(key);
    settings->setValue(key, tagged);
    _commit(*settings, key, previous);
}

void SettingsPreferenceStore::_erase(const QString &key)
{
    const std::unique_ptr<QSettings> settings = _open();
    const QVariant previous = settings->value(key);
    if (!previous.isValid())
        return;
    settings->remove(key);
    _commit(*settings, key, previous);
}

void SettingsPreferenceStore::_commit(QSettings &settings, const QString &key,
                                      const QVariant &previous)
{
    settings.sync();
    if (_saved(settings))
        return;
    // QSettings keeps an unsaved change in memory and would serve it to later
    // reads (and save it with some later write) although the caller was told
    // it failed. Put the old value back so memory matches the disk.
    restore(settings, key, previous);
    throw StoreError(StoreError::Code::Access,
                     QStringLiteral("cannot write preference \"%1\" to %2").arg(key, _location));
}

bool SettingsPreferenceStore::_saved(const QSettings &settings) const
{
    if (settings.status() == QSettings::NoError)
        return true;
    // QSettings keeps only the first error it met, which may predate this
    // write (an unparsable old file, a failed retry of an older change). A
    // fresh instance retries whatever is still unsaved, and its status tells.
    return _open()->status() == QSettings::NoError;
}
