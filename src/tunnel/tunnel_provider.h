#pragma once

#include "engine/tunnel_config.h"
#include "engine/tunnel_stats.h"
#include "async/async_operation.h"
#include "tunnel/latency_probe.h"
#include "tunnel/saved_config_list.h"
#include "tunnel/split_tunnel_rules.h"
#include "tunnel/tunnel_config_list_model.h"
#include "tunnel/tunnel_connection.h"
#include "tunnel/tunnel_settings.h"
#include "tunnel/tunnel_state.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QVariant>

#include <chrono>
#include <memory>
#include <optional>

class Clock;
class ConnectLock;
class DataProtection;
class KorvexBridge;
class NameResolver;
class PreferenceStore;
class SplitTunnelProvider;
class SystemEventService;
class TunnelMigrations;
class TunnelRecovery;
class TunnelStatusText;

// The tunnel as every screen reads and drives it: a front over the
// connection state machine, the saved list (with its list model, selection,
// favourites and latencies), the settings with their live engine pushes,
// the recovery after sleep and network loss, and the migrations of older
// setups, each in a class of its own.
//
// Each group of properties has its own change signals: the connection's
// (state, statistics, uptime, errors), the list's (configurations,
// selection, latencies) and the settings'. The statistics tick every second
// while connected re-evaluates only what reads the statistics.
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
    // The state in the user's words ("Connected"), from the catalog.
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
    // Why the tunnel failed, in the user's words; "Error" when no reason is known.
    Q_PROPERTY(QString errorText READ errorText NOTIFY statusTextChanged)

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
    Q_PROPERTY(QString activeHost READ activeHost NOTIFY activeIndexChanged)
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
    static inline const QString &savedConfigsKey = SavedConfigList::savedConfigsKey;
    static inline const QString &activeConfigIndexKey = SavedConfigList::activeConfigIndexKey;
    static inline const QString &favoriteConfigsKey = SavedConfigList::favoriteConfigsKey;
    static inline const QString &managedConfigKeysKey = SavedConfigList::managedConfigKeysKey;
    static inline const QString &killSwitchKey = TunnelSettings::killSwitchKey;
    static inline const QString &systemKillSwitchKey = TunnelSettings::systemKillSwitchKey;
    static inline const QString &disableIpv6Key = TunnelSettings::disableIpv6Key;
    static inline const QString &dnsUpstreamKey = TunnelSettings::dnsUpstreamKey;
    static inline const QString &tlsFingerprintOverrideKey = TunnelSettings::tlsFingerprintOverrideKey;
    static inline const QString &desktopVpnKey = TunnelSettings::desktopVpnKey;
    static inline const QString &autostartKey = TunnelSettings::autostartKey;
    static inline const QString &autoConnectKey = TunnelSettings::autoConnectKey;

    static inline const QString &defaultDnsUpstream = TunnelSettings::defaultDnsUpstream;
    static inline const QString &defaultBiometricReason = TunnelConnection::defaultBiometricReason;
    static inline const QString &noServerSelected = TunnelConnection::noServerSelected;
    static inline const QString &biometricCanceled = TunnelConnection::biometricCanceled;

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
    using ConnectErrorHook = TunnelConnection::ConnectErrorHook;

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
    TunnelState::Value state() const { return _connection->state(); }
    QString stateName() const { return TunnelState::name(state()); }
    bool hasStats() const { return stats().has_value(); }
    const std::optional<TunnelStats> &stats() const { return _connection->stats(); }
    TunnelStats statsOrDefault() const { return stats().value_or(TunnelStats{}); }
    QDateTime connectedSince() const { return _connection->connectedSince(); }
    QString lastError() const { return _connection->lastError().value_or(QString()); }
    QString biometricReason() const { return _connection->biometricReason(); }
    QString statusText() const;
    QString errorText() const;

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
    QList<TunnelConfig> configs() const { return _list->configs(); }
    TunnelConfigListModel *configModel() const { return _list->model(); }
    // Index to latency in ms (-1: the probe failed).
    QHash<int, int> latencies() const { return _list->latencies(); }
    QSet<QString> favorites() const { return _list->favorites(); }
    QSet<QString> managedKeys() const { return _list->managedKeys(); }
    int activeIndex() const { return _list->activeIndex(); }
    bool hasSelection() const;
    // The selected configuration, when the selection is valid.
    std::optional<TunnelConfig> activeConfig() const;
    QString activeLabel() const;
    // The same text by what it is: the host the server runs on.
    QString activeHost() const { return activeLabel(); }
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
    Q_INVOKABLE bool isManaged(const QString &server) const { return _list->isManaged(server); }
    // Forgets every configuration, the selection, favourites and managed set
    // (sign-out, PIN reset); the tunnel settings stay.
    Q_INVOKABLE AsyncOperation resetAccountState();
    // The server text before its first ":".
    Q_INVOKABLE static QString configLabel(const TunnelConfig &config);
    // Probes every configuration in turn (15 s limit each), notifying after each.
    Q_INVOKABLE AsyncOperation pingAllServers();
    // A probe of any server through this model's engine, with the given
    // limit (the locations view measures its catalog with it).
    LatencyProbe latencyProbe(std::chrono::milliseconds limit) const;

    // ---- Settings ----
    bool killSwitch() const { return _settings->killSwitch(); }
    bool systemKillSwitch() const { return _settings->systemKillSwitch(); }
    bool disableIPv6() const { return _settings->disableIPv6(); }
    QString dnsUpstream() const { return _settings->dnsUpstream(); }
    QString tlsFingerprintOverride() const { return _settings->tlsFingerprintOverride(); }
    bool desktopVpnEnabled() const { return _settings->desktopVpnEnabled(); }
    bool autostart() const { return _settings->autostart(); }
    QString autostartError() const { return _settings->autostartError(); }
    bool autoConnect() const { return _settings->autoConnect(); }
    bool autoConnectPending() const { return _connection->autoConnectPending(); }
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
    // The state, the failure or the UI language changed.
    void statusTextChanged();
    // The list, its order, the favourites or the managed set changed.
    void configsChanged();
    void activeIndexChanged();
    void latenciesChanged();
    void settingsChanged();
    // The tunnel is being brought back after sleep or network loss; the
    // states in between are not the user's doing.
    void recoveryStarted();
    void recoveryEnded();

private:
    QCoro::Task<> _loadConfig();

    KorvexBridge *_bridge;
    std::unique_ptr<NameResolver> _ownResolver;
    std::unique_ptr<TunnelMigrations> _migrations;
    TunnelSettings *_settings;
    SavedConfigList *_list;
    TunnelConnection *_connection;
    TunnelRecovery *_recovery;
    TunnelStatusText *_statusText;
};
