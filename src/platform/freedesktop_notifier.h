#pragma once

#include "platform/desktop_notifier.h"

#include <QDBusConnection>
#include <QObject>

// org.freedesktop.Notifications on a D-Bus connection (the session bus, or
// a private one in tests). Calls are asynchronous; the id the service
// returns is kept so that the next message replaces the last one.
class FreedesktopNotifier final : public QObject, public DesktopNotifier
{
    Q_OBJECT

public:
    static inline const QString service = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString path = QStringLiteral("/org/freedesktop/Notifications");
    // How long the desktop keeps a message up, in ms.
    static constexpr int expireMs = 6000;

    explicit FreedesktopNotifier(const QDBusConnection &bus, QObject *parent = nullptr);

    void notify(const QString &title, const QString &body) override;

signals:
    // The service's answer to one message: shown, or refused / absent.
    void answered(bool shown);

private:
    QDBusConnection _bus;
    uint _lastId = 0;
};
