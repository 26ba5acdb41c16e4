#include "desktop/tunnel_notifications.h"

#include "desktop/desktop_preferences.h"
#include "platform/desktop_notifier.h"
#include "tunnel/tunnel_provider.h"

TunnelNotifications::TunnelNotifications(TunnelProvider &tunnel, DesktopNotifier &notifier,
                                         const DesktopPreferences &prefs, const Clock &clock,
                                         LocationName location, QObject *parent)
    : QObject(parent)
    , _tunnel(tunnel)
    , _notifier(notifier)
    , _prefs(prefs)
    , _limit(clock)
    , _location(std::move(location))
    , _last(tunnel.state())
{
    connect(&_tunnel, &TunnelProvider::stateChanged, this, &TunnelNotifications::_onStateChanged);
    connect(&_tunnel, &TunnelProvider::recoveryStarted, this, [this] {
        _recovering = true;
        _lost = true;
    });
    connect(&_tunnel, &TunnelProvider::recoveryEnded, this, [this] { _recovering = false; });
}

void TunnelNotifications::_onStateChanged()
{
    const TunnelState::Value was = _last;
    const TunnelState::Value now = _tunnel.state();
    _last = now;
    switch (now) {
    case TunnelState::Connected:
        if (_lost)
            _send(qtTrId("notifyRestoredTitle"), QString(qtTrId("notifyRestoredBody")).arg(_place()));
        else
            _send(qtTrId("notifyConnectedTitle"), QString(qtTrId("notifyConnectedBody")).arg(_place()));
        _lost = false;
        break;
    case TunnelState::Connecting:
        // The engine reconnecting on its own: the tunnel was up a moment ago.
        if (was == TunnelState::Connected && !_recovering) {
            _lost = true;
            _send(qtTrId("notifyLostTitle"), qtTrId("notifyLostBody"));
        }
        break;
    case TunnelState::Error:
        if (was == TunnelState::Connected)
            _lost = true;
        _send(qtTrId("notifyErrorTitle"), _tunnel.errorText());
        break;
    case TunnelState::Disconnecting:
        // The user stopped it: nothing to restore.
        if (!_recovering)
            _lost = false;
        break;
    case TunnelState::Disconnected:
        break;
    }
}

void TunnelNotifications::_send(const QString &title, const QString &body)
{
    if (!_prefs.notificationsEnabled() || !_limit.take())
        return;
    _notifier.notify(title, body);
}

QString TunnelNotifications::_place() const
{
    const QString place = _location ? _location() : QString();
    return place.isEmpty() ? _tunnel.activeLabel() : place;
}
