/*
 * Combines a stored mode with the brightness the host reports and derives from the two whether the
 * theme is dark. The constructor loads the stored mode before it starts the watch; later calls to
 * setMode() and brightness readings update the two fields, emit changed() and push the result to
 * the title bar. An explicit mode wins over a known reading, and a known reading wins over the
 * platformDark callback.
 */
#include "shell/theme_provider.h"

#include "platform/preference_store.h"
#include "platform/store_error.h"
#include "util/log.h"

ThemeProvider::ThemeProvider(PreferenceStore &preferences, Host host, QObject *parent)
    : QObject(parent)
    , _preferences(preferences)
    , _host(std::move(host))
{
    _load();
    // The watch is optional. The connection comes before start(), so a reading delivered during
    // start() is not lost.
    if (_host.watch) {
        connect(_host.watch.get(), &SystemThemeWatch::brightnessRead, this, &ThemeProvider::_onBrightnessRead);
        _host.watch->start();
    }
}

QString ThemeProvider::modeName() const
{
    switch (_mode) {
    case Mode::Light:
        return QStringLiteral("light");
    case Mode::Dark:
        return QStringLiteral("dark");
    case Mode::System:
        break;
    }
    return QStringLiteral("system");
}

QString ThemeProvider::systemBrightnessName() const
{
    switch (_brightness) {
    case SystemBrightness::Dark:
        return QStringLiteral("dark");
    case SystemBrightness::Light:
        return QStringLiteral("light");
    case SystemBrightness::Unknown:
        break;
    }
    return QStringLiteral("unknown");
}

bool ThemeProvider::isDark() const
{
    if (_mode != Mode::System)
        return _mode == Mode::Dark;
    if (_brightness != SystemBrightness::Unknown)
        return _brightness == SystemBrightness::Dark;
    // Without a callback the theme counts as light.
    return _host.platformDark && _host.platformDark();
}

void ThemeProvider::setMode(const QString &mode)
{
    setMode(_modeFromName(mode));
}

void ThemeProvider::setMode(Mode mode)
{
    _mode = mode;
    emit changed();
    syncTitleBar();
    _persist();
}

void ThemeProvider::platformBrightnessChanged()
{
    // isDark() asks platformDark only in this state; in any other, a palette change cannot alter
    // its result.
    if (_mode == Mode::System && _brightness == SystemBrightness::Unknown)
        emit changed();
}

ThemeProvider::Mode ThemeProvider::_modeFromName(const QString &name)
{
    if (name == QLatin1String("light"))
        return Mode::Light;
    if (name == QLatin1String("dark"))
        return Mode::Dark;
    return Mode::System;
}

void ThemeProvider::_load()
{
    try {
        // With nothing stored, the text matches neither name and the mode is System. If the read
        // throws, _mode keeps its initial System.
        _mode = _modeFromName(_preferences.text(preferenceKey).value_or(QString()));
    } catch (const StoreError &error) {
        Log::line(QStringLiteral("ThemeProvider: could not read the theme choice: ") + error.message());
    }
    emit changed();
    syncTitleBar();
}

void ThemeProvider::_persist()
{
    try {
        // System is stored as the absence of the key, which _load() reads back as System.
        if (_mode == Mode::System)
            _preferences.remove(preferenceKey);
        else
            _preferences.setText(preferenceKey, modeName());
    } catch (const StoreError &error) {
        // The choice still applies for this run.
        Log::line(QStringLiteral("ThemeProvider: could not store the theme choice: ") + error.message());
    }
}

void ThemeProvider::_onBrightnessRead(SystemBrightness brightness)
{
    if (brightness != _brightness) {
        _brightness = brightness;
        emit changed();
    }
    // Runs for an unchanged reading too, although changed() is then not emitted.
    syncTitleBar();
}

void ThemeProvider::syncTitleBar()
{
    // With nothing known about the host, the title bar is left as it is.
    if (_mode == Mode::System && _brightness == SystemBrightness::Unknown)
        return;
    if (_host.setDarkTitleBar)
        _host.setDarkTitleBar(isDark());
}
