/*
 * Listens to system events and to a connectivity monitor and turns them into calls on the
 * connection. A wake stops a running tunnel, repairs networking through the bridge and connects
 * again, while a returned network only connects. Both paths are coroutines whose tasks nobody
 * awaits, so their outcome shows in the recovery signals and the log.
 */
#include "tunnel/tunnel_recovery.h"

#include "build_config.h"
#include "engine/korvex_bridge.h"
#include "tunnel/connectivity_monitor.h"
#include "tunnel/saved_config_list.h"
#include "tunnel/system_event_service.h"
#include "tunnel/tunnel_connection.h"
#include "tunnel/tunnel_log.h"
#include "tunnel/tunnel_settings.h"

#include <QPointer>

TunnelRecovery::TunnelRecovery(KorvexBridge &bridge, TunnelConnection &connection,
                               const SavedConfigList &list, const TunnelSettings &settings,
                               NameResolver &resolver, std::chrono::milliseconds probeInterval,
                               QObject *parent)
    : QObject(parent)
    , _bridge(bridge)
    , _connection(connection)
    , _list(list)
    , _settings(settings)
    , _monitor(new ConnectivityMonitor(resolver, QString::fromUtf8(BuildConfig::connectivityProbeHost),
                                       probeInterval, this))
{
    connect(_monitor, &ConnectivityMonitor::recovered, this, &TunnelRecovery::_onNetworkRecovered);
    connect(&_connection, &TunnelConnection::cameUp, _monitor, &ConnectivityMonitor::start);
    connect(&_connection, &TunnelConnection::stopping, _monitor, &ConnectivityMonitor::stop);
}

void TunnelRecovery::bindSystemEvents(SystemEventService &events)
{
    // Dropping the earlier subscription first keeps one event from being handled twice after a
    // second bind.
    disconnect(_systemEvents);
    _systemEvents = connect(&events, &SystemEventService::event, this, &TunnelRecovery::_onSystemEvent);
}

void TunnelRecovery::dispose()
{
    // A recovery already under way is not cancelled; it runs on to its end.
    disconnect(_systemEvents);
    _monitor->stop();
}

void TunnelRecovery::_onSystemEvent(SystemEvent::Value event)
{
    switch (event) {
    case SystemEvent::Wake:
        // The returned task is dropped on purpose: a QCoro coroutine starts at the call and runs
        // on without its task object.
        _handleWake(QStringLiteral("wake"));
        break;
    case SystemEvent::Foreground:
        if (_connection.state() == TunnelState::Connecting)
            _handleWake(QStringLiteral("foreground"));
        break;
    case SystemEvent::WillSleep:
        _monitor->stop();
        break;
    }
}

QCoro::Task<> TunnelRecovery::_handleWake(QString reason)
{
    // A wake or foreground event that arrives during a recovery is dropped, not queued.
    if (_wakeRecoveryRunning)
        co_return;
    _wakeRecoveryRunning = true;
    // The recovery may outlive this object (the model goes at sign-out or
    // shutdown while an engine call is out): after each wait, stop if it went.
    const QPointer<TunnelRecovery> self(this);
    TunnelLog::line(QStringLiteral("system ") + reason + QStringLiteral(" — recovering tunnel"));
    // Read before the stop, since afterwards the connection can't tell; it decides the stop, the
    // reconnect and both signals.
    const bool wasUp = _connection.isUp();
    if (wasUp)
        emit recoveryStarted();
    try {
        if (wasUp) {
            const AsyncOperation stop = _connection.disconnect();
            co_await stop;
            if (!self)
                co_return;
        }
        // The repair runs even when no tunnel was up; if it throws, the reconnect is skipped.
        QCoro::Task<> repair = _bridge.recoverNetworking();
        co_await std::move(repair);
        if (!self)
            co_return;
        if (wasUp && _list.hasSelection()) {
            const AsyncOperation again = _connection.connect(std::nullopt);
            co_await again;
            if (!self)
                co_return;
        }
    } catch (const std::exception &error) {
        // A wait that throws lands here and bypasses the check after it, so the object must be
        // tested again.
        if (!self)
            co_return;
        TunnelLog::line(QStringLiteral("wake recovery failed: ") + TunnelLog::errorText(error));
    }
    // Success, a missing selection and a caught failure all pass here, so the guard is released
    // and the start signal gets its end.
    _wakeRecoveryRunning = false;
    if (wasUp)
        emit recoveryEnded();
}

void TunnelRecovery::_onNetworkRecovered()
{
    if (!_settings.autoConnect())
        return;
    TunnelLog::line(QStringLiteral("Network recovered, reconnecting..."));
    // The tunnel may already be up again by now, and then it is left alone.
    if (!_connection.isUp())
        _reconnectAfterNetworkLoss();
}

QCoro::Task<> TunnelRecovery::_reconnectAfterNetworkLoss()
{
    const QPointer<TunnelRecovery> self(this);
    emit recoveryStarted();
    const AsyncOperation again = _connection.connect(std::nullopt);
    try {
        co_await again;
    } catch (const std::exception &) {
        // The connection reports its own failure.
    }
    // Runs after a failed connect too, which keeps the signals paired.
    if (self)
        emit recoveryEnded();
}
