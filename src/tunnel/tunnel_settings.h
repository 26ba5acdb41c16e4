#pragma once

#include "async/async_operation.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

class KorvexBridge;
class PreferenceStore;

// The tunnel settings with their persistence: each setter changes the value
// and notifies at once, then stores it; the kill switch and the DNS upstream
// also reach a running tunnel at once. Autostart asks the engine first.
class TunnelSettings : public QObject
{
    Q_OBJECT

public:
    static inline const QString killSwitchKey = QStringLiteral("kill_switch");
    static inline const QString systemKillSwitchKey = QStringLiteral("system_kill_switch");
    static inline const QString disableIpv6Key = QStringLiteral("disable_ipv6");
    static inline const QString dnsUpstreamKey = QStringLiteral("dns_upstream");
    static inline const QString tlsFingerprintOverrideKey = QStringLiteral("tls_fingerprint_override");
    static inline const QString desktopVpnKey = QStringLiteral("desktop_vpn");
    static inline const QString autostartKey = QStringLiteral("autostart");
    static inline const QString autoConnectKey = QStringLiteral("auto_connect");

    static inline const QString defaultDnsUpstream = QStringLiteral("1.1.1.1:53");

    // Whether a tunnel runs that live changes must reach.
    using TunnelRunning = std::function<bool()>;

    // The bridge and store must outlive the settings.
    TunnelSettings(KorvexBridge &bridge, PreferenceStore &prefs, TunnelRunning running,
                   QObject *parent = nullptr);

    bool killSwitch() const { return _killSwitch; }
    bool systemKillSwitch() const { return _systemKillSwitch; }
    bool disableIPv6() const { return _disableIPv6; }
    QString dnsUpstream() const { return _dnsUpstream; }
    QString tlsFingerprintOverride() const { return _tlsFingerprintOverride; }
    bool desktopVpnEnabled() const { return _desktopVpnEnabled; }
    bool autostart() const { return _autostart; }
    QString autostartError() const { return _autostartError; }
    bool autoConnect() const { return _autoConnect; }

    // Reads the stored values (absent ones keep their defaults), then asks
    // the engine whether the autostart entry really exists. A store failure
    // raises; what was read before it stays.
    void load();
    // The auto-connect flag is read after the saved list, as it always was.
    void loadAutoConnect();
    // A DNS upstream carried over from an older setup; already stored.
    void adoptDnsUpstream(const QString &upstream);
    // Observers hear of a load once it ended, however far it got.
    void announce();

    AsyncOperation setKillSwitch(bool on);
    AsyncOperation setSystemKillSwitch(bool on);
    AsyncOperation setDisableIPv6(bool on);
    AsyncOperation setDnsUpstream(const QString &upstream);
    // The empty text removes the override.
    AsyncOperation setTlsFingerprintOverride(const QString &fingerprint);
    // Stored without waiting.
    void setDesktopVpnEnabled(bool on);
    // A refusal restores the old value, gives the engine's text in
    // autostartError and reports it through autostartRefused().
    AsyncOperation setAutostart(bool on);
    AsyncOperation setAutoConnect(bool on);

signals:
    void settingsChanged();
    void autostartRefused(const QString &reason);

private:
    enum class LivePush { None, KillSwitch, DnsUpstream };

    void _refreshAutostart();
    QCoro::Task<> _store(QString key, QVariant value, LivePush push);
    void _storeValue(const QString &key, const QVariant &value);
    QCoro::Task<> _setAutostart(bool on);

    KorvexBridge &_bridge;
    PreferenceStore &_prefs;
    TunnelRunning _running;

    bool _killSwitch = false;
    bool _systemKillSwitch = false;
    bool _disableIPv6 = true;
    QString _dnsUpstream = defaultDnsUpstream;
    QString _tlsFingerprintOverride;
    bool _desktopVpnEnabled = false;
    bool _autostart = false;
    QString _autostartError;
    bool _autoConnect = false;
};
