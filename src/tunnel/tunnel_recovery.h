#pragma once

#include "tunnel/system_event.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <chrono>

class ConnectivityMonitor;
class KorvexBridge;
class NameResolver;
class SavedConfigList;
class SystemEventService;
class TunnelConnection;
class TunnelSettings;

// Recovery after sleep and network loss: on wake (and on foreground while a
// connection hangs in connecting) the tunnel is stopped, the host's
// networking repaired and the tunnel started again if it was up; while a
// tunnel runs the network is watched, and its return reconnects when the
// user asked for automatic connections.
class TunnelRecovery : public QObject
{
    Q_OBJECT

public:
    // Everything passed must outlive the recovery.
    TunnelRecovery(KorvexBridge &bridge, TunnelConnection &connection, const SavedConfigList &list,
                   const TunnelSettings &settings, NameResolver &resolver,
                   std::chrono::milliseconds probeInterval, QObject *parent = nullptr);

    // Subscribes to wake, foreground and sleep events (replaces an earlier
    // subscription).
    void bindSystemEvents(SystemEventService &events);
    // Cancels the event subscription and the network watch.
    void dispose();

signals:
    // A tunnel that was up (or a network that came back) is being brought
    // back without the user asking: the states in between are not the
    // user's doing. Every start is followed by an end.
    void recoveryStarted();
    void recoveryEnded();

private:
    void _onSystemEvent(SystemEvent::Value event);
    QCoro::Task<> _handleWake(QString reason);
    void _onNetworkRecovered();
    QCoro::Task<> _reconnectAfterNetworkLoss();

    KorvexBridge &_bridge;
    TunnelConnection &_connection;
    const SavedConfigList &_list;
    const TunnelSettings &_settings;
    ConnectivityMonitor *_monitor;
    QMetaObject::Connection _systemEvents;
    bool _wakeRecoveryRunning = false;
};
