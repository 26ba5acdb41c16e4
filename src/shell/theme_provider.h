#pragma once

#include "platform/system_theme_watch.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class PreferenceStore;

// The theme model: the user's choice (system, light or dark), the host's
// apps brightness as the platform watch reports it, and the title-bar
// colour that follows the effective theme.
class ThemeProvider : public QObject
{
    Q_OBJECT

    // "system", "light" or "dark".
    Q_PROPERTY(QString mode READ modeName NOTIFY changed)
    // "dark", "light" or "unknown".
    Q_PROPERTY(QString systemBrightness READ systemBrightnessName NOTIFY changed)
    // The theme in effect.
    Q_PROPERTY(bool dark READ isDark NOTIFY changed)

public:
    enum class Mode { System, Light, Dark };

    static inline const QString preferenceKey = QStringLiteral("theme_mode");

    // setDarkTitleBar: the host window's title-bar switch (true for dark);
    // platformDark: the toolkit's own notion of the platform brightness,
    // used while the choice is system and the watch knows nothing.
    struct Host
    {
        std::unique_ptr<SystemThemeWatch> watch;
        std::function<void(bool dark)> setDarkTitleBar;
        std::function<bool()> platformDark;
    };

    ThemeProvider(PreferenceStore &preferences, Host host, QObject *parent = nullptr);

    Mode mode() const { return _mode; }
    QString modeName() const;
    SystemBrightness systemBrightness() const { return _brightness; }
    QString systemBrightnessName() const;
    bool isDark() const;

    // "system", "light" or "dark"; anything else counts as "system".
    Q_INVOKABLE void setMode(const QString &mode);
    void setMode(Mode mode);

    // Sets the host window's title bar after the effective theme (once a
    // window exists to set).
    void syncTitleBar();

    // The platform's own brightness changed (a palette change); only
    // matters while nothing better is known.
    void platformBrightnessChanged();

signals:
    void changed();

private:
    static Mode _modeFromName(const QString &name);
    void _load();
    void _persist();
    void _onBrightnessRead(SystemBrightness brightness);

    PreferenceStore &_preferences;
    Host _host;
    Mode _mode = Mode::System;
    SystemBrightness _brightness = SystemBrightness::Unknown;
};
