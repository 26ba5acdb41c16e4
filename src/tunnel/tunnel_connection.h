#pragma once

#include "engine/tunnel_config.h"
#include "engine/tunnel_stats.h"
#include "async/async_operation.h"
#include "tunnel/split_tunnel_rules.h"
#include "tunnel/tunnel_state.h"

#include <QDateTime>
#include <QFuture>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <optional>

class Clock;
class ConnectLock;
class KorvexBridge;
class SavedConfigList;
class SplitTunnelProvider;
class StatsStream;
class TunnelSettings;

// The connection state machine: one connect or disconnect at a time that
// later callers join, the start with its time limit (a tunnel a timed-out
// start brings up later is stopped again), the presence check, the
// statistics stream while connected and the one automatic connection per
// run. It starts the selected configuration of the saved list with the
// current settings and split rules.
class TunnelConnection : public QObject
{
    Q_OBJECT

public:
    static inline const QString defaultBiometricReason =
        QStringLiteral("Authenticate to connect Korvex VPN");
    static inline const QString noServerSelected = QStringLiteral("No server selected");
    static inline const QString biometricCanceled = QStringLiteral("biometric_required_canceled");

    struct Timing
    {
        std::chrono::milliseconds startLimit;
        std::chrono::milliseconds statsInterval;
    };

    using ConnectErrorHook = std::function<void(const QString &message,
                                                const std::optional<QString> &serverAddr,
                                                const std::optional<QString> &sni)>;

    // Everything passed must outlive the connection.
    TunnelConnection(KorvexBridge &bridge, const Clock &clock, SavedConfigList &list,
                     TunnelSettings &settings, Timing timing, QObject *parent = nullptr);
    ~TunnelConnection() override;

    void setSplitTunnelProvider(SplitTunnelProvider *split);
    void setConnectLock(ConnectLock *lock);
    void setOnConnectError(ConnectErrorHook hook);

    TunnelState::Value state() const { return _state; }
    // Connected or connecting.
    bool isUp() const;
    const std::optional<TunnelStats> &stats() const { return _stats; }
    QDateTime connectedSince() const { return _connectedSince; }
    const std::optional<QString> &lastError() const { return _lastError; }
    QString biometricReason() const { return _biometricReason; }
    bool autoConnectPending() const { return _autoConnectPending; }

    AsyncOperation connect(std::optional<SplitTunnelRules> splitRules);
    AsyncOperation disconnect();
    // The next tryAutoConnect() may connect (once the configuration loaded).
    void armAutoConnect(bool armed) { _autoConnectPending = armed; }
    AsyncOperation tryAutoConnect();
    void setBiometricConnectReason(const QString &text);
    // A failure of something other than a connection (a refused setting):
    // shown as the last error unless that tells why the tunnel failed.
    void reportFailure(const QString &text);
    // Stops the statistics.
    void dispose();

signals:
    void stateChanged();
    void statsChanged();
    void connectedSinceChanged();
    void lastErrorChanged();
    void biometricReasonChanged();
    // The tunnel came up (the network watch starts)…
    void cameUp();
    // …and is being stopped (the watch ends).
    void stopping();

private:
    // One in-flight connect or disconnect that later callers join.
    struct PendingOperation
    {
        quint64 id = 0;
        AsyncOperation operation;
    };
    using PendingSlot = std::optional<PendingOperation> TunnelConnection::*;

    QCoro::Task<> _connect(std::optional<SplitTunnelRules> splitRules);
    QCoro::Task<> _disconnect();
    QCoro::Task<> _waitFor(PendingOperation pending);
    QCoro::Task<> _settle(AsyncOperation operation, PendingSlot slot, quint64 id);
    QCoro::Task<> _tryAutoConnect();
    QCoro::Task<> _doConnect(std::optional<SplitTunnelRules> rules);
    QCoro::Task<> _doDisconnect();
    bool _confirmPresenceNeeded() const;
    QCoro::Task<bool> _confirmPresence();
    std::optional<SplitTunnelRules> _chooseRules(std::optional<SplitTunnelRules> given) const;
    TunnelConfig _startConfig(const TunnelConfig &selected,
                              const std::optional<SplitTunnelRules> &rules) const;
    QCoro::Task<std::optional<QString>> _start(TunnelConfig config, quint64 attempt);
    QCoro::Task<> _watchLateStart(QFuture<std::optional<QString>> start, quint64 attempt);
    void _scheduleOrphanStop();
    QCoro::Task<> _stopOrphan(std::optional<PendingOperation> before);
    QCoro::Task<> _onConnected();
    void _onConnectFailed(const QString &result);
    void _subscribeStats();
    void _cancelStats();
    void _onStats(const TunnelStats &stats);

    void _setState(TunnelState::Value state);
    void _setStats(std::optional<TunnelStats> stats);
    void _setConnectedSince(QDateTime since);
    void _setLastError(std::optional<QString> error);

    KorvexBridge &_bridge;
    const Clock &_clock;
    SavedConfigList &_list;
    TunnelSettings &_settings;
    Timing _timing;

    TunnelState::Value _state = TunnelState::Disconnected;
    std::optional<TunnelStats> _stats;
    QDateTime _connectedSince;
    std::optional<QString> _lastError;
    QString _biometricReason = defaultBiometricReason;
    ConnectErrorHook _onConnectError;
    std::optional<PendingOperation> _pendingConnect;
    std::optional<PendingOperation> _pendingDisconnect;
    quint64 _operationId = 0;
    QPointer<StatsStream> _statsStream;
    bool _autoConnectPending = false;
    quint64 _attempt = 0;
    QPointer<SplitTunnelProvider> _split;
    ConnectLock *_lock = nullptr;
};
