/*
 * Holds the tunnel settings in memory and carries changes to the preference store and the engine.
 * Most setters update the field, emit settingsChanged and hand key and value to _store, which
 * writes them and then, for two settings, pushes them to a running tunnel. Autostart goes the
 * other way round: the engine must accept the change before it is stored. Loading does not
 * announce the values it read, so the caller ends it with announce().
 */
#include "tunnel/tunnel_settings.h"

#include "engine/korvex_bridge.h"
#include "platform/preference_store.h"
#include "platform/store_error.h"
#include "tunnel/tunnel_log.h"

#include <utility>

TunnelSettings::TunnelSettings(KorvexBridge &bridge, PreferenceStore &prefs, TunnelRunning running,
                               QObject *parent)
    : QObject(parent)
    , _bridge(bridge)
    , _prefs(prefs)
    , _running(std::move(running))
{
}

void TunnelSettings::load()
{
    // An absent key counts as on, although the field itself is false until this runs.
    _desktopVpnEnabled = _prefs.boolean(desktopVpnKey).value_or(true);
    _killSwitch = _prefs.boolean(killSwitchKey).value_or(false);
    _tlsFingerprintOverride = _prefs.text(tlsFingerprintOverrideKey).value_or(QString());
    _disableIPv6 = _prefs.boolean(disableIpv6Key).value_or(true);
    _systemKillSwitch = _prefs.boolean(systemKillSwitchKey).value_or(false);
    _dnsUpstream = _prefs.text(dnsUpstreamKey).value_or(defaultDnsUpstream);
    _autostart = _prefs.boolean(autostartKey).value_or(false);
    // Must come after the stored flag is read, because the engine's answer is compared with it.
    _refreshAutostart();
}

void TunnelSettings::_refreshAutostart()
{
    // The engine knows whether the entry really exists; its answer wins
    // over the stored flag.
    try {
        // With a stored true and an engine answer of false, the field becomes false and observers
        // are told; the stored flag is not rewritten here.
        const bool installed = _bridge.isAutostartInstalled();
        if (installed == _autostart)
            return;
        _autostart = installed;
        emit settingsChanged();
    } catch (const std::exception &error) {
        // If the engine can't answer, the stored flag stands.
        TunnelLog::line(QStringLiteral("isAutostartInstalled failed: ") + TunnelLog::errorText(error));
    }
}

void TunnelSettings::loadAutoConnect()
{
    _autoConnect = _prefs.boolean(autoConnectKey).value_or(false);
}

void TunnelSettings::adoptDnsUpstream(const QString &upstream)
{
    // Neither stores nor notifies; observers learn of the value from a later settingsChanged.
    _dnsUpstream = upstream;
}

void TunnelSettings::announce()
{
    emit settingsChanged();
}

AsyncOperation TunnelSettings::setKillSwitch(bool on)
{
    // The field and the signal come before the write, so the screen follows at once. A failed
    // write does not undo them; it is raised through the returned operation.
    _killSwitch = on;
    emit settingsChanged();
    return _store(killSwitchKey, on, LivePush::KillSwitch);
}

AsyncOperation TunnelSettings::setSystemKillSwitch(bool on)
{
    _systemKillSwitch = on;
    emit settingsChanged();
    // None means the change is stored but not pushed to a running tunnel from here.
    return _store(systemKillSwitchKey, on, LivePush::None);
}

AsyncOperation TunnelSettings::setDisableIPv6(bool on)
{
    _disableIPv6 = on;
    emit settingsChanged();
    return _store(disableIpv6Key, on, LivePush::None);
}

AsyncOperation TunnelSettings::setDnsUpstream(const QString &upstream)
{
    _dnsUpstream = upstream;
    emit settingsChanged();
    return _store(dnsUpstreamKey, upstream, LivePush::DnsUpstream);
}

AsyncOperation TunnelSettings::setTlsFingerprintOverride(const QString &fingerprint)
{
    _tlsFingerprintOverride = fingerprint;
    emit settingsChanged();
    // The empty text means no override: the key goes.
    return _store(tlsFingerprintOverrideKey,
                  fingerprint.isEmpty() ? QVariant() : QVariant(fingerprint), LivePush::None);
}

void TunnelSettings::setDesktopVpnEnabled(bool on)
{
    _desktopVpnEnabled = on;
    emit settingsChanged();
    // No one waits for this operation; a failed write still reaches the log through _store.
    const AsyncOperation store = _store(desktopVpnKey, on, LivePush::None);
    Q_UNUSED(store)
}

AsyncOperation TunnelSettings::setAutoConnect(bool on)
{
    _autoConnect = on;
    emit settingsChanged();
    return _store(autoConnectKey, on, LivePush::None);
}

// Key and value are taken by copy because the coroutine can suspend after the caller's arguments
// are gone.
QCoro::Task<> TunnelSettings::_store(QString key, QVariant value, LivePush push)
{
    // Keeps the store error until the push is done; C++ also forbids co_await inside a catch
    // block.
    std::exception_ptr storeFailure;
    try {
        _storeValue(key, value);
    } catch (const StoreError &error) {
        TunnelLog::line(QStringLiteral("could not store ") + key + QStringLiteral(": ") + error.codeText());
        storeFailure = std::current_exception();
    }
    // The engine follows the screen even when the store failed.
    if (push != LivePush::None && _running()) {
        // None is ruled out above, so whatever is not KillSwitch here is DnsUpstream.
        QCoro::Task<std::optional<QString>> change = push == LivePush::KillSwitch
            ? _bridge.setKillSwitch(value.toBool())
            : _bridge.setDnsUpstream(value.toString());
        co_await std::move(change);
    }
    if (storeFailure)
        std::rethrow_exception(storeFailure);
}

void TunnelSettings::_storeValue(const QString &key, const QVariant &value)
{
    // An invalid QVariant is the request to delete the key, so the next load falls back to the
    // default.
    if (!value.isValid())
        _prefs.remove(key);
    else if (value.typeId() == QMetaType::Bool)
        _prefs.setBoolean(key, value.toBool());
    else
        _prefs.setText(key, value.toString());
}

AsyncOperation TunnelSettings::setAutostart(bool on)
{
    return _setAutostart(on);
}

QCoro::Task<> TunnelSettings::_setAutostart(bool on)
{
    // Kept for the rollback if the engine refuses.
    const bool previous = _autostart;
    _autostart = on;
    emit settingsChanged();
    std::optional<QString> refusal;
    try {
        QCoro::Task<std::optional<QString>> change =
            on ? _bridge.installAutostart() : _bridge.uninstallAutostart();
        // An empty result means the engine accepted; a text is its reason for refusing.
        refusal = co_await std::move(change);
    } catch (const std::exception &error) {
        // A failed call is a refusal too: the flag must not claim otherwise.
        refusal = TunnelLog::errorText(error);
    }
    if (!refusal) {
        // Observers are told a second time only if there was an old error to clear.
        if (!_autostartError.isEmpty()) {
            _autostartError.clear();
            emit settingsChanged();
        }
        _prefs.setBoolean(autostartKey, on);
        co_return;
    }
    // Value and error are both set before the signals, so slots see them together. Turning on from
    // off and being refused shows on, then off with the reason, and the store stays untouched.
    _autostart = previous;
    _autostartError = *refusal;
    emit settingsChanged();
    emit autostartRefused(*refusal);
}
