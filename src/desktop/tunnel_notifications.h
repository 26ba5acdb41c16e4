#pragma once

#include "desktop/notification_rate_limit.h"
#include "tunnel/tunnel_state.h"

#include <QObject>
#include <QString>

#include <functional>

class Clock;
class DesktopNotifier;
class DesktopPreferences;
class TunnelProvider;

// Tells the desktop what happened to the tunnel while the user may not be
// looking at the window: connected; the connection lost (the engine is
// reconnecting) or failed; and restored after a loss, a wake or the
// network's return. What the user did in the window (a disconnect) and the
// steps of a recovery are not news. Off when the user switched it off;
// rate-limited so that a flapping network does not flood the desktop.
class TunnelNotifications : public QObject
{
    Q_OBJECT

public:
    using LocationName = std::function<QString()>;

    // Everything passed must outlive this object.
    TunnelNotifications(TunnelProvider &tunnel, DesktopNotifier &notifier, const DesktopPreferences &prefs,
                        const Clock &clock, LocationName location, QObject *parent = nullptr);

private:
    void _onStateChanged();
    void _send(const QString &title, const QString &body);
    QString _place() const;

    TunnelProvider &_tunnel;
    DesktopNotifier &_notifier;
    const DesktopPreferences &_prefs;
    NotificationRateLimit _limit;
    LocationName _location;
    TunnelState::Value _last;
    // Set from a loss or the start of a recovery until the tunnel is up
    // again (then "restored") or the user stops it.
    bool _lost = false;
    bool _recovering = false;
};
