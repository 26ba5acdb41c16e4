#pragma once

#include "platform/system_theme_watch.h"

#include <QDBusConnection>
#include <QDBusVariant>

// The desktop portal's colour-scheme setting (org.freedesktop.appearance,
// key color-scheme): read once, then followed through the portal's
// SettingChanged signal. 1 is dark, 2 light, 0 (no preference) unknown.
class PortalThemeWatch : public SystemThemeWatch
{
    Q_OBJECT

public:
    static inline const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
    static inline const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
    static inline const QString interface = QStringLiteral("org.freedesktop.portal.Settings");
    static inline const QString appearance = QStringLiteral("org.freedesktop.appearance");
    static inline const QString colorScheme = QStringLiteral("color-scheme");

    explicit PortalThemeWatch(QDBusConnection bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);

    // The brightness of a color-scheme value as the portal sends it (a
    // number, possibly wrapped in variants).
    static SystemBrightness fromValue(const QVariant &value);

    void start() override;

private slots:
    void _onSettingChanged(const QString &ns, const QString &key, const QDBusVariant &value);

private:
    void _read();

    QDBusConnection _bus;
};
