#pragma once

#include "engine/tunnel_config.h"
#include "engine/tunnel_stats.h"
#include "tunnel/async_operation.h"
#include "tunnel/split_tunnel_rules.h"
#include "tunnel/system_event.h"
#include "tunnel/tunnel_config_list_model.h"
#include "tunnel/tunnel_state.h"

#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariant>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class Clock;
class ConnectLock;
class ConnectivityMonitor;
class DataProtection;
class KorvexBridge;
class NameResolver;
class PreferenceStore;
class SavedConfigCodec;
class SplitTunnelProvider;
class StatsStream;
class SystemEventService;

// The tunnel: its connection state machine, the saved and managed
// configurations with the selection, favourites and latencies, and the
// tunnel settings with their persistence. Every screen reads it; the screens
// drive it only through the operations below. Recovery after sleep and
// network loss hangs off bindSystemEvents() and the connectivity monitor.
//
// Every change emits its own NOTIFY signal and then changed(), the one
// signal that plain observers (the account config binder) listen to.
class TunnelProvider : public QObject
{
    Q_OBJECT

    // Connection.
    Q_PROPERTY(TunnelState::Value state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString stateName READ stateName NOTIFY stateChanged)
    Q_PROPERTY(bool hasStats READ hasStats NOTIFY statsChanged)
    // A default record while hasStats is false.
    Q_PROPERTY(TunnelStats stats READ statsOrDefault NOTIFY statsChanged)
    // Invalid while there is none.
    Q_PROPERTY(QDateTime connectedSince READ connectedSince NOTIFY connectedSinceChanged)
    // Empty while there is none.
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)
    Q_PROPERTY(QString biometricReason READ biometricReason NOTIFY biometricReasonChanged)

    // Configurations. The list model carries the per-row data (label,
    // managed, favourite, latency, selected).
    Q_PROPERTY(TunnelConfigListModel *configs READ configModel CONSTANT)
    Q_PROPERTY(int activeIndex READ activeIndex NOTIFY activeIndexChanged)
    // The selection is a valid index into the list.
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY activeIndexChanged)
    // configLabel of the selected configuration, or empty.
    Q_PROPERTY(QString activeLabel READ activeLabel NOTIFY activeIndexChanged)
    // The selected configuration as the connect page shows it: its server,
    // SNI and transport, and its host (the server before its first ":"),
    // by which the account's location catalog finds where it is. Empty
    // without a selection.
    Q_PROPERTY(QString activeServer READ activeServer NOTIFY activeIndexChanged)
    Q_PROPERTY(QString activeSni READ activeSni NOTIFY activeIndexChanged)
    Q_PROPERTY(QString activeTransport READ activeTransport NOTIFY activeIndexChanged)
    Q_PROPERTY(QString activeHost READ activeLabel NOTIFY activeIndexChanged)
    // The selected configuration's latency in ms (-1: failed), or undefined.
    Q_PROPERTY(QVariant activeLatency READ activeLatency NOTIFY latenciesChanged)

    // Settings.
    Q_PROPERTY(bool killSwitch READ killSwitch NOTIFY settingsChanged)
    Q_PROPERTY(bool systemKillSwitch READ systemKillSwitch NOTIFY settingsChanged)
    Q_PROPERTY(bool disableIPv6 READ disableIPv6 NOTIFY settingsChanged)
    Q_PROPERTY(QString dnsUpstream READ dnsUpstream NOTIFY settingsChanged)
    Q_PROPERTY(QString tlsFingerprintOverride READ tlsFingerprintOverride NOTIFY settingsChanged)
    Q_PROPERTY(bool desktopVpnEnabled READ desktopVpnEnabled WRITE setDesktopVpnEnabled
                   NOTIFY settingsChanged)
    Q_PROPERTY(bool autostart READ autostart NOTIFY settingsChanged)
    // Why the engine refused the last autostart change; empty once a change
    // went through. Shown where the change was made.
    Q_PROPERTY(QString autostartError READ autostartError NOTIFY settingsChanged)
    Q_PROPERTY(bool autoConnect READ autoConnect NOTIFY settingsChanged)

    // Host capabilities.
    Q_PROPERTY(bool useDesktopVpn READ useDesktopVpn CONSTANT)
    Q_PROPERTY(bool useMobileVpn READ useMobileVpn CONSTANT)

public:
    // Preference keys of the saved configurations and settings.
    static inline const QString savedConfigsKey = QStringLiteral("saved_configs");
    static inline const QString activeConfigIndexKey = QStringLiteral("active_config_index");
    static inline const QString favoriteConfigsKey = QStringLiteral("favorite_configs");
    static inline const QString managedConfigKeysKey = QStringLiteral("managed_config_keys");
    static inline const QString killSwitchKey = QStringLiteral("kill_switch");
    static inline const QString systemKillSwitchKey = QStringLiteral("system_kill_switch");
    static inline const QString disableIpv6Key = QStringLiteral("disable_ipv6");
    static inline const QString dnsUpstreamKey = QStringLiteral("dns_upstream");
    static inline const QString tlsFingerprintOverrideKey = QStringLiteral("tls_fingerprint_override");
    static inline const QString desktopVpnKey = QStringLiteral("desktop_vpn");
    static inline const QString autostartKey = QStringLiteral("autostart");
    static inline const QString autoConnectKey = QStringLiteral("auto_connect");

    static inline const QString defaultDnsUpstream = QStringLiteral("1.1.1.1:53");
    static inline const QString defaultBiometricReason =
        QStringLiteral("Authenticate to connect Korvex VPN");
    static inline const QString noServerSelected = QStringLiteral("No server selected");
    static inline const QString biometricCanceled = QStringLiteral("biometric_required_canceled");

    // The product's limits and intervals; tests pass shorter ones.
    struct Timing
    {
        std::chrono::milliseconds startLimit{20000};
        std::chrono::milliseconds statsInterval{1000};
        std::chrono::milliseconds probeInterval{5000};
        std::chrono::milliseconds pingLimit{15000};
        std::chrono::milliseconds pingDelay{3000};
    };

    // The seams at the model's boundary; absent ones are the host's own.
    struct Seams
    {
        const Clock *clock = nullptr;
        NameResolver *resolver = nullptr;
        Timing timing;
    };

    // (message, serverAddr, sni) after every failed start; the server and SNI
    // are absent when the selection is no longer valid.
    using ConnectErrorHook = std::function<void(const QString &message,
                                                const std::optional<QString> &serverAddr,
                                                const std::optional<QString> &sni)>;

    // The bridge and stores must outlive the model.
    TunnelProvider(KorvexBridge &bridge, PreferenceStore &prefs, DataProtection &protection,
                   QObject *parent = nullptr);
    TunnelProvider(KorvexBridge &bridge, PreferenceStore &prefs, DataProtection &protection,
                   Seams seams, QObject *parent = nullptr);
    ~TunnelProvider() override;

    // ---- Wiring (start-up) ----
    void setSplitTunnelProvider(SplitTunnelProvider *split);
    // Absent for now; the lock model provides it once it exists.
    void setConnectLock(ConnectLock *lock);
    // Installed by the root gate while signed in; replaces the previous one.
    void setOnConnectError(ConnectErrorHook hook);
    // Subscribes to wake, foreground and sleep events (replaces an earlier
    // subscription).
    void bindSystemEvents(SystemEventService &events);
    // Cancels the statistics, the event subscription and the monitor.
    void dispose();

    // ---- Connection ----
    TunnelState::Value state() const { return _state; }
    QString stateName() const { return TunnelState::name(_state); }
    bool hasStats() const { return _stats.has_value(); }
    const std::optional<TunnelStats> &stats() const { return _stats; }
    TunnelStats statsOrDefault() const { return _stats.value_or(TunnelStats{}); }
    QDateTime connectedSince() const { return _connectedSince; }
    QString lastError() const { return _lastError.value_or(QString()); }
    QString biometricReason() const { return _biometricReason; }

    // Starts a connection with the selected configuration and the current
    // split rules. Ends when the attempt has ended; an engine failure ends in
    // the error state, never in an exception. A second caller while one is
    // pending waits for the same attempt.
    Q_INVOKABLE AsyncOperation connect();
    // The same with explicit split rules.
    AsyncOperation connect(SplitTunnelRules splitRules);
    // Stops the tunnel; ends when the state is disconnected. Waits for a
    // pending connect first. A failing engine stop raises to the caller.
    Q_INVOKABLE AsyncOperation disconnect();
    // disconnect() while connected or connecting, connect() otherwise.
    Q_INVOKABLE AsyncOperation toggle();
    // The one automatic connection per run, after the account's
    // configurations were applied (honours the auto-connect setting).
    Q_INVOKABLE AsyncOperation tryAutoConnect();
    Q_INVOKABLE void setBiometricConnectReason(const QString &text);
    // No effect on this host (no system VPN notification).
    Q_INVOKABLE void setVpnNotificationTexts(const QVariantMap &texts);

    // ---- Configurations ----
    AsyncOperation loadConfig();
    // A copy of the list, favourites first.
    QList<TunnelConfig> configs() const { return _configs; }
    TunnelConfigListModel *configModel() const { return _configModel; }
    // Index to latency in ms (-1: the probe failed).
    QHash<int, int> latencies() const { return _latencies; }
    QSet<QString> favorites() const { return _favorites; }
    QSet<QString> managedKeys() const { return _managedKeys; }
    int activeIndex() const { return _activeIndex; }
    bool hasSelection() const;
    // The selected configuration, when the selection is valid.
    std::optional<TunnelConfig> activeConfig() const;
    QString activeLabel() const;
    QString activeServer() const;
    QString activeSni() const;
    QString activeTransport() const;
    QVariant activeLatency() const;

    // Selects a configuration; an index out of range does nothing. Never
    // reconnects.
    Q_INVOKABLE AsyncOperation selectConfig(int index);
    // Appends a configuration (QR import); selects it when nothing was.
    Q_INVOKABLE AsyncOperation addConfig(const TunnelConfig &config);
    // Merges the account service's configurations: they replace entries with
    // the same server or are appended; managed ones it no longer delivers go;
    // selection and latencies follow their configurations.
    AsyncOperation syncManagedConfigs(QList<TunnelConfig> configs);
    Q_INVOKABLE bool isManaged(const QString &server) const { return _managedKeys.contains(server); }
    // Forgets every configuration, the selection, favourites and managed set
    // (sign-out, PIN reset); the tunnel settings stay.
    Q_INVOKABLE AsyncOperation resetAccountState();
    // The server text before its first ":".
    Q_INVOKABLE static QString configLabel(const TunnelConfig &config);
    // Probes every configuration in turn (15 s limit each), notifying after each.
    Q_INVOKABLE AsyncOperation pingAllServers();

    // ---- Settings ----
    bool killSwitch() const { return _killSwitch; }
    bool systemKillSwitch() const { return _systemKillSwitch; }
    bool disableIPv6() const { return _disableIPv6; }
    QString dnsUpstream() const { return _dnsUpstream; }
    QString tlsFingerprintOverride() const { return _tlsFingerprintOverride; }
    bool desktopVpnEnabled() const { return _desktopVpnEnabled; }
    bool autostart() const { return _autostart; }
    QString autostartError() const { return _autostartError; }
    bool autoConnect() const { return _autoConnect; }
    bool autoConnectPending() const { return _autoConnectPending; }
    bool useDesktopVpn() const;
    bool useMobileVpn() const;

    // Each updates the value and notifies, then stores it (a store failure
    // raises to the caller after the engine was told); the kill switch and
    // the DNS upstream also reach a connected engine at once.
    Q_INVOKABLE AsyncOperation setKillSwitch(bool on);
    Q_INVOKABLE AsyncOperation setSystemKillSwitch(bool on);
    Q_INVOKABLE AsyncOperation setDisableIPv6(bool on);
    Q_INVOKABLE AsyncOperation setDnsUpstream(const QString &upstream);
    // The empty text removes the override.
    Q_INVOKABLE AsyncOperation setTlsFingerprintOverride(const QString &fingerprint);
    // Stored without waiting.
    void setDesktopVpnEnabled(bool on);
    // Asks the engine first; a refusal restores the old value and gives the
    // engine's text in autostartError, and in lastError unless that holds
    // the failure of a connection.
    Q_INVOKABLE AsyncOperation setAutostart(bool on);
    Q_INVOKABLE AsyncOperation setAutoConnect(bool on);

signals:
    void stateChanged();
    void statsChanged();
    void connectedSinceChanged();
    void lastErrorChanged();
    void biometricReasonChanged();
    // The list, its order, the favourites or the managed set changed.
    void configsChanged();
    void activeIndexChanged();
    void latenciesChanged();
    void settingsChanged();
    // After every change of anything above.
    void changed();

private:
    // One in-flight connect or disconnect that later callers join.
    struct PendingOperation
    {
        quint64 id = 0;
        AsyncOperation operation;
    };
    enum class LivePush { None, KillSwitch, DnsUpstream };

    // Connection half.
    QCoro::Task<> _connect(std::optional<SplitTunnelRules> splitRules);
    QCoro::Task<> _disconnect();
    QCoro::Task<> _waitFor(PendingOperation pending);
    using PendingSlot = std::optional<PendingOperation> TunnelProvider::*;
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

    // Recovery.
    void _onSystemEvent(SystemEvent::Value event);
    QCoro::Task<> _handleWake(QString reason);
    void _startConnectivityMonitor();
    void _stopConnectivityMonitor();
    void _onNetworkRecovered();

    // Settings half.
    QCoro::Task<> _loadConfig();
    void _loadSettings();
    void _refreshAutostart();
    QCoro::Task<> _loadSavedConfigs();
    QSet<QString> _storedSet(const QString &key) const;
    bool _migrateSingleServer();
    void _loadSelection();
    void _migrateDns();
    QCoro::Task<> _persist();
    QCoro::Task<bool> _recoverUnreadableSavedList();
    QCoro::Task<> _persistThenNotify();
    QCoro::Task<> _addConfig(TunnelConfig config);
    QCoro::Task<> _syncManagedConfigs(QList<TunnelConfig> incoming);
    QHash<QString, int> _latenciesByServer() const;
    void _restoreLatencies(const QHash<QString, int> &byServer);
    qsizetype _indexOfServer(const QString &server) const;
    void _reselect(const std::optional<QString> &selectedServer);
    void _sortByFavorites();
    QCoro::Task<> _resetAccountState();
    QCoro::Task<> _pingAllServers();
    QCoro::Task<int> _ping(TunnelConfig config);
    QCoro::Task<> _schedulePing();
    void _pingInBackground();
    QCoro::Task<> _storeSetting(QString key, QVariant value, LivePush push);
    void _storeValue(const QString &key, const QVariant &value);
    AsyncOperation _storeThenNotify(const QString &key, const QVariant &value);
    static QCoro::Task<> _failed(std::exception_ptr failure);
    QCoro::Task<> _setAutostart(bool on);

    // State changes, each with its own signal; _notify() then sends changed().
    void _setState(TunnelState::Value state);
    void _setStats(std::optional<TunnelStats> stats);
    void _setConnectedSince(QDateTime since);
    void _setLastError(std::optional<QString> error);
    void _setActiveIndex(int index);
    void _configsChanged();
    void _latenciesChanged();
    void _settingsChanged();
    void _notify();

    KorvexBridge &_bridge;
    PreferenceStore &_prefs;
    const Clock &_clock;
    Timing _timing;
    std::unique_ptr<NameResolver> _ownResolver;
    NameResolver *_resolver;
    std::unique_ptr<SavedConfigCodec> _codec;

    // Connection.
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

    // Recovery.
    QMetaObject::Connection _systemEvents;
    bool _wakeRecoveryRunning = false;
    ConnectivityMonitor *_monitor;

    // Configurations and settings.
    QList<TunnelConfig> _configs;
    int _activeIndex = -1;
    QSet<QString> _favorites;
    QSet<QString> _managedKeys;
    QHash<int, int> _latencies;
    quint64 _persistGeneration = 0;
    // Set while the stored list could not be read at load: the managed
    // servers it named then. The stored value is kept until it can be read.
    std::optional<QSet<QString>> _unreadableSavedList;
    bool _killSwitch = false;
    bool _systemKillSwitch = false;
    bool _disableIPv6 = true;
    QString _dnsUpstream = defaultDnsUpstream;
    QString _tlsFingerprintOverride;
    bool _desktopVpnEnabled = false;
    bool _autostart = false;
    QString _autostartError;
    bool _autoConnect = false;
    TunnelConfigListModel *_configModel;
    bool _modelDirty = true;
};
