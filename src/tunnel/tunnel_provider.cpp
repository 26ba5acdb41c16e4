#include "tunnel/tunnel_provider.h"

#include "build_config.h"
#include "engine/korvex_bridge.h"
#include "engine/stats_stream.h"
#include "platform/preference_store.h"
#include "platform/store_error.h"
#include "shell/host_platform.h"
#include "tunnel/clock.h"
#include "tunnel/connect_lock.h"
#include "tunnel/connectivity_monitor.h"
#include "tunnel/host_name_resolver.h"
#include "tunnel/saved_config_codec.h"
#include "tunnel/split_tunnel_provider.h"
#include "tunnel/system_event_service.h"
#include "tunnel/task_future.h"
#include "util/log.h"

#include <QCoroTimer>

#include <utility>

namespace {

const QString logTag = QStringLiteral("[tunnel_provider] ");
const QString reconnectingWord = QStringLiteral("reconnecting");
const QString startTunnelTimeout = QStringLiteral("TIMEOUT: startTunnel did not return in 20s");
const QString startDesktopTimeout = QStringLiteral("TIMEOUT: startDesktopVPN did not return in 20s");
const QString pingTimeout = QStringLiteral("timeout");

void log(const QString &text)
{
    Log::line(logTag + text);
}

QString errorText(const std::exception &error)
{
    if (const auto *store = dynamic_cast<const StoreError *>(&error))
        return store->codeText() + QStringLiteral(": ") + store->message();
    return QString::fromUtf8(error.what());
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

bool isUp(TunnelState::Value state)
{
    return state == TunnelState::Connected || state == TunnelState::Connecting;
}

} // namespace

TunnelProvider::TunnelProvider(KorvexBridge &bridge, PreferenceStore &prefs,
                               DataProtection &protection, QObject *parent)
    : TunnelProvider(bridge, prefs, protection, Seams{}, parent)
{
}

TunnelProvider::TunnelProvider(KorvexBridge &bridge, PreferenceStore &prefs,
                               DataProtection &protection, Seams seams, QObject *parent)
    : QObject(parent)
    , _bridge(bridge)
    , _prefs(prefs)
    , _clock(seams.clock ? *seams.clock : Clock::system())
    , _timing(seams.timing)
    , _ownResolver(seams.resolver ? nullptr : std::make_unique<HostNameResolver>())
    , _resolver(seams.resolver ? seams.resolver : _ownResolver.get())
    , _codec(std::make_unique<SavedConfigCodec>(protection))
    , _monitor(new ConnectivityMonitor(*_resolver, QString::fromUtf8(BuildConfig::connectivityProbeHost),
                                       _timing.probeInterval, this))
    , _configModel(new TunnelConfigListModel(this))
{
    QObject::connect(_monitor, &ConnectivityMonitor::recovered, this,
                     &TunnelProvider::_onNetworkRecovered);
}

TunnelProvider::~TunnelProvider()
{
    dispose();
}

// ---------------------------------------------------------------- wiring

void TunnelProvider::setSplitTunnelProvider(SplitTunnelProvider *split)
{
    _split = split;
}

void TunnelProvider::setConnectLock(ConnectLock *lock)
{
    _lock = lock;
}

void TunnelProvider::setOnConnectError(ConnectErrorHook hook)
{
    _onConnectError = std::move(hook);
}

void TunnelProvider::bindSystemEvents(SystemEventService &events)
{
    QObject::disconnect(_systemEvents);
    _systemEvents = QObject::connect(&events, &SystemEventService::event, this,
                                     &TunnelProvider::_onSystemEvent);
}

void TunnelProvider::dispose()
{
    _cancelStats();
    QObject::disconnect(_systemEvents);
    _stopConnectivityMonitor();
}

bool TunnelProvider::useDesktopVpn() const
{
    return HostPlatform::instance().useDesktopVpn();
}

bool TunnelProvider::useMobileVpn() const
{
    return HostPlatform::instance().useMobileVpn();
}

// ------------------------------------------------------------ connection

AsyncOperation TunnelProvider::connect()
{
    return _connect(std::nullopt);
}

AsyncOperation TunnelProvider::connect(SplitTunnelRules splitRules)
{
    return _connect(std::move(splitRules));
}

AsyncOperation TunnelProvider::disconnect()
{
    return _disconnect();
}

AsyncOperation TunnelProvider::toggle()
{
    return isUp(_state) ? disconnect() : connect();
}

AsyncOperation TunnelProvider::tryAutoConnect()
{
    return _tryAutoConnect();
}

void TunnelProvider::setBiometricConnectReason(const QString &text)
{
    if (text.isEmpty() || text == _biometricReason)
        return;
    _biometricReason = text;
    emit biometricReasonChanged();
    _notify();
}

void TunnelProvider::setVpnNotificationTexts(const QVariantMap &)
{
    // Only a mobile host shows a system VPN notification.
}

QCoro::Task<> TunnelProvider::_connect(std::optional<SplitTunnelRules> splitRules)
{
    if (_pendingConnect) {
        QCoro::Task<> joined = _waitFor(*_pendingConnect);
        co_await std::move(joined);
        co_return;
    }
    if (_pendingDisconnect) {
        QCoro::Task<> stopped = _waitFor(*_pendingDisconnect);
        co_await std::move(stopped);
        // Callers that queued behind the same stop share one attempt.
        if (_pendingConnect) {
            QCoro::Task<> joined = _waitFor(*_pendingConnect);
            co_await std::move(joined);
            co_return;
        }
    }
    // Recorded only once the attempt has reached its first wait: an observer
    // of its "connecting" notification that disconnects stops at once.
    const AsyncOperation attempt = _doConnect(std::move(splitRules));
    const quint64 id = ++_operationId;
    _pendingConnect = PendingOperation{id, attempt};
    QCoro::Task<> settled = _settle(attempt, &TunnelProvider::_pendingConnect, id);
    co_await std::move(settled);
}

QCoro::Task<> TunnelProvider::_disconnect()
{
    if (_pendingDisconnect) {
        QCoro::Task<> joined = _waitFor(*_pendingDisconnect);
        co_await std::move(joined);
        co_return;
    }
    if (_pendingConnect) {
        QCoro::Task<> started = _waitFor(*_pendingConnect);
        co_await std::move(started);
    }
    const AsyncOperation stop = _doDisconnect();
    const quint64 id = ++_operationId;
    _pendingDisconnect = PendingOperation{id, stop};
    QCoro::Task<> settled = _settle(stop, &TunnelProvider::_pendingDisconnect, id);
    co_await std::move(settled);
}

QCoro::Task<> TunnelProvider::_waitFor(PendingOperation pending)
{
    // Only the operation's own caller hears how it failed.
    try {
        co_await pending.operation;
    } catch (const std::exception &) {
    }
}

QCoro::Task<> TunnelProvider::_settle(AsyncOperation operation, PendingSlot slot, quint64 id)
{
    const QPointer<TunnelProvider> self(this);
    auto clear = [&] {
        // Only this operation's own record goes, and only while the model lives.
        if (self && (self->*slot) && (self->*slot)->id == id)
            (self->*slot).reset();
    };
    try {
        co_await operation;
    } catch (...) {
        clear();
        throw;
    }
    clear();
}

QCoro::Task<> TunnelProvider::_tryAutoConnect()
{
    if (!_autoConnectPending)
        co_return;
    _autoConnectPending = false;
    if (_autoConnect && hasSelection() && _state == TunnelState::Disconnected) {
        const AsyncOperation attempt = connect();
        co_await attempt;
    }
}

QCoro::Task<> TunnelProvider::_doConnect(std::optional<SplitTunnelRules> rules)
{
    if (!hasSelection()) {
        _setLastError(noServerSelected);
        _setState(TunnelState::Error);
        _notify();
        co_return;
    }
    if (_state == TunnelState::Connecting || _state == TunnelState::Connected
        || _state == TunnelState::Disconnecting) {
        log(QStringLiteral("connect ignored — state is ") + TunnelState::logText(_state));
        co_return;
    }
    const quint64 attempt = ++_attempt;
    _setState(TunnelState::Connecting);
    _setLastError(std::nullopt);
    _setConnectedSince(QDateTime());
    _notify();

    if (_confirmPresenceNeeded()) {
        QCoro::Task<bool> confirmation = _confirmPresence();
        const bool confirmed = co_await std::move(confirmation);
        if (!confirmed) {
            _setState(TunnelState::Error);
            _setLastError(biometricCanceled);
            _notify();
            co_return;
        }
        if (attempt != _attempt || _state != TunnelState::Connecting) {
            // The user stopped while being asked: nothing to start.
            log(QStringLiteral("connect abandoned — state changed to ") + TunnelState::logText(_state));
            co_return;
        }
    }
    // The list may have changed while the user was asked (a sign-out, or a
    // sync that delivered no servers).
    const std::optional<TunnelConfig> selected = activeConfig();
    if (!selected) {
        log(QStringLiteral("connect abandoned — the selected server is gone"));
        _setLastError(noServerSelected);
        _setState(TunnelState::Error);
        _notify();
        co_return;
    }
    const TunnelConfig config = _startConfig(*selected, _chooseRules(std::move(rules)));
    QCoro::Task<std::optional<QString>> starting = _start(config, attempt);
    const std::optional<QString> result = co_await std::move(starting);
    if (result) {
        _onConnectFailed(*result);
        co_return;
    }
    QCoro::Task<> connected = _onConnected();
    co_await std::move(connected);
}

bool TunnelProvider::_confirmPresenceNeeded() const
{
    return _lock && _lock->requireBiometricOnConnect();
}

QCoro::Task<bool> TunnelProvider::_confirmPresence()
{
    const QString reason = _biometricReason;
    try {
        QCoro::Task<bool> check = _lock->authenticateForConnect(reason);
        co_return co_await std::move(check);
    } catch (const std::exception &error) {
        log(QStringLiteral("presence check failed: ") + errorText(error));
        co_return false;
    }
}

std::optional<SplitTunnelRules>
TunnelProvider::_chooseRules(std::optional<SplitTunnelRules> given) const
{
    if (given)
        return given;
    if (_split)
        return _split->rules();
    return std::nullopt;
}

TunnelConfig TunnelProvider::_startConfig(const TunnelConfig &selected,
                                          const std::optional<SplitTunnelRules> &rules) const
{
    TunnelConfigOverrides overrides{.disableIpv6 = _disableIPv6,
                                    .dnsUpstream = _dnsUpstream,
                                    .killSwitch = _killSwitch,
                                    .systemKillSwitch = _systemKillSwitch,
                                    .tlsFingerprintOverride = _tlsFingerprintOverride};
    if (rules) {
        overrides.splitTunnelMode = rules->mode;
        overrides.splitTunnelCidrs = rules->excludedIPs;
        overrides.splitTunnelDomains = rules->excludedDomains;
    }
    return selected.copyWith(overrides);
}

QCoro::Task<std::optional<QString>> TunnelProvider::_start(TunnelConfig config, quint64 attempt)
{
    const bool desktop = _desktopVpnEnabled;
    const QFuture<std::optional<QString>> start = TaskFuture::start(
        desktop ? _bridge.startDesktopVPN(std::move(config)) : _bridge.startTunnel(std::move(config)));
    try {
        QCoro::Task<std::optional<std::optional<QString>>> limited =
            TaskFuture::within(start, _timing.startLimit);
        const std::optional<std::optional<QString>> outcome = co_await std::move(limited);
        if (outcome)
            co_return *outcome;
    } catch (const std::exception &error) {
        co_return QStringLiteral("EXCEPTION: ") + QString::fromUtf8(error.what());
    }
    _watchLateStart(start, attempt);
    co_return desktop ? startDesktopTimeout : startTunnelTimeout;
}

QCoro::Task<> TunnelProvider::_watchLateStart(QFuture<std::optional<QString>> start, quint64 attempt)
{
    const QPointer<TunnelProvider> self(this);
    std::optional<QString> result;
    try {
        result = co_await start;
    } catch (const std::exception &) {
        co_return;
    }
    if (!self || result)
        co_return;
    // The attempt already ended in the time-out error; a tunnel it brought up
    // now would run (with its kill switch) behind the client's back.
    if (attempt != _attempt && isUp(_state))
        co_return;
    log(QStringLiteral("a start succeeded after its time-out — stopping that tunnel"));
    _scheduleOrphanStop();
}

void TunnelProvider::_scheduleOrphanStop()
{
    std::optional<PendingOperation> before = _pendingDisconnect;
    const AsyncOperation stop = _stopOrphan(std::move(before));
    const quint64 id = ++_operationId;
    _pendingDisconnect = PendingOperation{id, stop};
    _settle(stop, &TunnelProvider::_pendingDisconnect, id);
}

QCoro::Task<> TunnelProvider::_stopOrphan(std::optional<PendingOperation> before)
{
    if (before) {
        QCoro::Task<> earlier = _waitFor(*before);
        co_await std::move(earlier);
    }
    // A newer attempt owns the engine now; its start replaces the tunnel.
    if (isUp(_state))
        co_return;
    try {
        QCoro::Task<std::optional<QString>> stop = _bridge.stopTunnel();
        co_await std::move(stop);
    } catch (const std::exception &error) {
        log(QStringLiteral("stopping the orphaned tunnel failed: ") + errorText(error));
    }
}

QCoro::Task<> TunnelProvider::_onConnected()
{
    log(QStringLiteral("connected OK, starting stats stream"));
    if (_state == TunnelState::Disconnecting || _state == TunnelState::Disconnected) {
        log(QStringLiteral("connect won — but disconnect raced ahead; honouring it"));
        // The stop may have reached the engine before this start did.
        _scheduleOrphanStop();
        co_return;
    }
    _setState(TunnelState::Connected);
    if (!_connectedSince.isValid())
        _setConnectedSince(_clock.now());
    _notify();
    _startConnectivityMonitor();
    try {
        QCoro::Task<std::optional<QString>> killSwitch = _bridge.setKillSwitch(_killSwitch);
        co_await std::move(killSwitch);
    } catch (const std::exception &error) {
        log(QStringLiteral("setKillSwitch failed: ") + errorText(error));
    }
    if (isUp(_state))
        _subscribeStats();
}

void TunnelProvider::_onConnectFailed(const QString &result)
{
    if (_state == TunnelState::Disconnecting || _state == TunnelState::Disconnected) {
        // The user stopped this attempt; its failure (usually the engine's
        // "cancelled") is no error to show or report.
        log(QStringLiteral("connect ended after a disconnect: ") + result);
        return;
    }
    log(QStringLiteral("ERROR: ") + result);
    _setState(TunnelState::Error);
    _setLastError(result);
    _notify();
    if (!_onConnectError)
        return;
    const std::optional<TunnelConfig> selected = activeConfig();
    _onConnectError(result, selected ? std::optional(selected->server) : std::nullopt,
                    selected ? std::optional(selected->sni) : std::nullopt);
}

void TunnelProvider::_subscribeStats()
{
    _cancelStats();
    _statsStream = _bridge.statsStream(this, _timing.statsInterval);
    QObject::connect(_statsStream, &StatsStream::stats, this, &TunnelProvider::_onStats);
}

void TunnelProvider::_cancelStats()
{
    if (!_statsStream)
        return;
    _statsStream->cancel();
    _statsStream->deleteLater();
    _statsStream = nullptr;
}

void TunnelProvider::_onStats(const TunnelStats &stats)
{
    _setStats(stats);
    log(QStringLiteral("stats: connected=") + boolText(stats.connected) + QStringLiteral(" state=")
        + stats.connState + QStringLiteral(" up=") + QString::number(stats.bytesUp)
        + QStringLiteral(" down=") + QString::number(stats.bytesDown));
    if (stats.connected) {
        if (stats.connState == reconnectingWord) {
            _setState(TunnelState::Connecting);
        } else {
            _setState(TunnelState::Connected);
            if (!_connectedSince.isValid())
                _setConnectedSince(_clock.now());
        }
    }
    _notify();
}

QCoro::Task<> TunnelProvider::_doDisconnect()
{
    if (_state == TunnelState::Disconnected)
        co_return;
    _setState(TunnelState::Disconnecting);
    _notify();
    _cancelStats();
    _stopConnectivityMonitor();
    try {
        QCoro::Task<std::optional<QString>> stop = _bridge.stopTunnel();
        co_await std::move(stop);
    } catch (const std::exception &error) {
        // Left in disconnecting, the power button could neither stop nor
        // connect again; in error the user can try once more.
        log(QStringLiteral("ERROR: stop failed: ") + errorText(error));
        _setState(TunnelState::Error);
        _setStats(std::nullopt);
        _setConnectedSince(QDateTime());
        _setLastError(errorText(error));
        _notify();
        throw;
    }
    _setState(TunnelState::Disconnected);
    _setStats(std::nullopt);
    _setConnectedSince(QDateTime());
    _notify();
}

// -------------------------------------------------------------- recovery

void TunnelProvider::_onSystemEvent(SystemEvent::Value event)
{
    switch (event) {
    case SystemEvent::Wake:
        _handleWake(QStringLiteral("wake"));
        break;
    case SystemEvent::Foreground:
        if (_state == TunnelState::Connecting)
            _handleWake(QStringLiteral("foreground"));
        break;
    case SystemEvent::WillSleep:
        _stopConnectivityMonitor();
        break;
    }
}

QCoro::Task<> TunnelProvider::_handleWake(QString reason)
{
    if (_wakeRecoveryRunning)
        co_return;
    _wakeRecoveryRunning = true;
    log(QStringLiteral("system ") + reason + QStringLiteral(" — recovering tunnel"));
    try {
        const bool wasUp = isUp(_state);
        if (wasUp) {
            const AsyncOperation stop = disconnect();
            co_await stop;
        }
        QCoro::Task<> repair = _bridge.recoverNetworking();
        co_await std::move(repair);
        if (wasUp && hasSelection()) {
            const AsyncOperation again = connect();
            co_await again;
        }
    } catch (const std::exception &error) {
        log(QStringLiteral("wake recovery failed: ") + errorText(error));
    }
    _wakeRecoveryRunning = false;
}

void TunnelProvider::_startConnectivityMonitor()
{
    _monitor->start();
}

void TunnelProvider::_stopConnectivityMonitor()
{
    _monitor->stop();
}

void TunnelProvider::_onNetworkRecovered()
{
    if (!_autoConnect)
        return;
    log(QStringLiteral("Network recovered, reconnecting..."));
    if (!isUp(_state))
        connect();
}

// -------------------------------------------------------- configurations

AsyncOperation TunnelProvider::loadConfig()
{
    return _loadConfig();
}

QCoro::Task<> TunnelProvider::_loadConfig()
{
    bool complete = false;
    try {
        _loadSettings();
        _refreshAutostart();
        QCoro::Task<> saved = _loadSavedConfigs();
        co_await std::move(saved);
        _favorites = _storedSet(favoriteConfigsKey);
        _managedKeys = _storedSet(managedConfigKeysKey);
        if (_configs.isEmpty() && _migrateSingleServer()) {
            // The one server of the old setup is the selected one.
            _activeIndex = 0;
            QCoro::Task<> persisted = _persist();
            co_await std::move(persisted);
        }
        _loadSelection();
        _autoConnect = _prefs.boolean(autoConnectKey).value_or(false);
        _migrateDns();
        _sortByFavorites();
        complete = true;
    } catch (const std::exception &error) {
        // What was read so far stays; the rest keeps its initial value.
        log(QStringLiteral("loadConfig stopped: ") + errorText(error));
    }
    // Observers see whatever was loaded, also after a failure part-way.
    _configsChanged();
    _settingsChanged();
    _notify();
    if (!complete)
        co_return;
    _schedulePing();
    _autoConnectPending = _autoConnect;
}

void TunnelProvider::_loadSettings()
{
    _desktopVpnEnabled = _prefs.boolean(desktopVpnKey).value_or(true);
    _killSwitch = _prefs.boolean(killSwitchKey).value_or(false);
    _tlsFingerprintOverride = _prefs.text(tlsFingerprintOverrideKey).value_or(QString());
    _disableIPv6 = _prefs.boolean(disableIpv6Key).value_or(true);
    _systemKillSwitch = _prefs.boolean(systemKillSwitchKey).value_or(false);
    _dnsUpstream = _prefs.text(dnsUpstreamKey).value_or(defaultDnsUpstream);
    _autostart = _prefs.boolean(autostartKey).value_or(false);
}

void TunnelProvider::_refreshAutostart()
{
    // The engine knows whether the entry really exists; its answer wins
    // over the stored flag.
    try {
        const bool installed = _bridge.isAutostartInstalled();
        if (installed == _autostart)
            return;
        _autostart = installed;
        _settingsChanged();
        _notify();
    } catch (const std::exception &error) {
        log(QStringLiteral("isAutostartInstalled failed: ") + errorText(error));
    }
}

QCoro::Task<> TunnelProvider::_loadSavedConfigs()
{
    const std::optional<QString> stored = _prefs.text(savedConfigsKey);
    if (!stored)
        co_return;
    try {
        QCoro::Task<QList<TunnelConfig>> decoding = _codec->decode(*stored);
        _configs = co_await std::move(decoding);
    } catch (...) {
        // The user's own servers are in there: writing over it now would
        // lose them for good.
        _unreadableSavedList = _storedSet(managedConfigKeysKey);
        throw;
    }
}

QSet<QString> TunnelProvider::_storedSet(const QString &key) const
{
    const QStringList items = _prefs.textList(key).value_or(QStringList());
    return QSet<QString>(items.cbegin(), items.cend());
}

bool TunnelProvider::_migrateSingleServer()
{
    const QString server = _prefs.text(QStringLiteral("server")).value_or(QString());
    if (server.isEmpty())
        return false;
    TunnelConfig config;
    config.server = server;
    config.transport = QStringLiteral("tls");
    config.sni = _prefs.text(QStringLiteral("sni")).value_or(config.sni);
    config.fingerprint = _prefs.text(QStringLiteral("fingerprint")).value_or(config.fingerprint);
    config.userId = _prefs.text(QStringLiteral("user_id")).value_or(QString());
    config.psk = _prefs.text(QStringLiteral("psk")).value_or(QString());
    config.listen = _prefs.text(QStringLiteral("listen")).value_or(QStringLiteral("127.0.0.1:1080"));
    config.rotationThresholdKb = _prefs.integer(QStringLiteral("rotation_threshold_kb")).value_or(64);
    config.trafficProfile =
        _prefs.text(QStringLiteral("traffic_profile")).value_or(config.trafficProfile);
    _configs.append(config);
    return true;
}

void TunnelProvider::_loadSelection()
{
    const int fallback = _configs.isEmpty() ? -1 : 0;
    const std::optional<qint64> stored = _prefs.integer(activeConfigIndexKey);
    if (!stored || *stored >= _configs.size())
        _activeIndex = fallback;
    else
        _activeIndex = int(std::max<qint64>(*stored, -1));
}

void TunnelProvider::_migrateDns()
{
    if (_prefs.contains(dnsUpstreamKey) || _configs.isEmpty())
        return;
    const TunnelConfig &source = hasSelection() ? _configs.at(_activeIndex) : _configs.first();
    if (source.dnsUpstream.isEmpty() || source.dnsUpstream == defaultDnsUpstream)
        return;
    _dnsUpstream = source.dnsUpstream;
    _prefs.setText(dnsUpstreamKey, _dnsUpstream);
}

QCoro::Task<> TunnelProvider::_persist()
{
    const quint64 generation = ++_persistGeneration;
    if (_unreadableSavedList) {
        QCoro::Task<bool> recovering = _recoverUnreadableSavedList();
        const bool readable = co_await std::move(recovering);
        if (generation != _persistGeneration)
            co_return;
        if (!readable) {
            log(QStringLiteral("the stored list is still unreadable — it is kept, not overwritten"));
            co_return;
        }
    }
    QCoro::Task<QString> encoding = _codec->encode(_configs);
    const QString stored = co_await std::move(encoding);
    // A later change is being written already; it carries this one too.
    if (generation != _persistGeneration)
        co_return;
    _prefs.setText(savedConfigsKey, stored);
    _prefs.setInteger(activeConfigIndexKey, _activeIndex);
}

QCoro::Task<bool> TunnelProvider::_recoverUnreadableSavedList()
{
    const std::optional<QString> stored = _prefs.text(savedConfigsKey);
    QList<TunnelConfig> saved;
    if (stored) {
        try {
            QCoro::Task<QList<TunnelConfig>> decoding = _codec->decode(*stored);
            saved = co_await std::move(decoding);
        } catch (const std::exception &error) {
            log(QStringLiteral("the stored list cannot be read yet: ") + errorText(error));
            co_return false;
        }
    }
    if (!_unreadableSavedList)
        co_return true;
    // The user's own servers come back; the managed ones it held are the
    // account's business, and the account's latest list is in memory.
    const QSet<QString> managedThen = *std::exchange(_unreadableSavedList, std::nullopt);
    for (const TunnelConfig &config : saved) {
        if (!managedThen.contains(config.server) && _indexOfServer(config.server) < 0)
            _configs.append(config);
    }
    if (_activeIndex < 0 && !_configs.isEmpty())
        _setActiveIndex(0);
    _configsChanged();
    co_return true;
}

bool TunnelProvider::hasSelection() const
{
    return _activeIndex >= 0 && _activeIndex < _configs.size();
}

std::optional<TunnelConfig> TunnelProvider::activeConfig() const
{
    if (!hasSelection())
        return std::nullopt;
    return _configs.at(_activeIndex);
}

QString TunnelProvider::activeLabel() const
{
    const std::optional<TunnelConfig> selected = activeConfig();
    return selected ? configLabel(*selected) : QString();
}

QString TunnelProvider::activeServer() const
{
    return hasSelection() ? _configs.at(_activeIndex).server : QString();
}

QString TunnelProvider::activeSni() const
{
    return hasSelection() ? _configs.at(_activeIndex).sni : QString();
}

QString TunnelProvider::activeTransport() const
{
    return hasSelection() ? _configs.at(_activeIndex).transport : QString();
}

QVariant TunnelProvider::activeLatency() const
{
    if (!hasSelection() || !_latencies.contains(_activeIndex))
        return QVariant();
    return _latencies.value(_activeIndex);
}

QString TunnelProvider::configLabel(const TunnelConfig &config)
{
    return config.server.section(QLatin1Char(':'), 0, 0);
}

AsyncOperation TunnelProvider::selectConfig(int index)
{
    if (index < 0 || index >= _configs.size())
        return AsyncOperation();
    _setActiveIndex(index);
    // Stored before observers hear of it, as the other writes of this model.
    return _storeThenNotify(activeConfigIndexKey, index);
}

AsyncOperation TunnelProvider::addConfig(const TunnelConfig &config)
{
    return _addConfig(config);
}

QCoro::Task<> TunnelProvider::_addConfig(TunnelConfig config)
{
    _configs.append(std::move(config));
    if (_activeIndex < 0)
        _setActiveIndex(0);
    _configsChanged();
    QCoro::Task<> persisted = _persistThenNotify();
    co_await std::move(persisted);
}

QCoro::Task<> TunnelProvider::_persistThenNotify()
{
    // Observers hear of the change even when it could not be stored.
    try {
        QCoro::Task<> persisted = _persist();
        co_await std::move(persisted);
    } catch (...) {
        _notify();
        throw;
    }
    _notify();
}

AsyncOperation TunnelProvider::syncManagedConfigs(QList<TunnelConfig> configs)
{
    return _syncManagedConfigs(std::move(configs));
}

QCoro::Task<> TunnelProvider::_syncManagedConfigs(QList<TunnelConfig> incoming)
{
    QStringList newKeys;
    for (const TunnelConfig &config : incoming) {
        if (!newKeys.contains(config.server))
            newKeys.append(config.server);
    }
    const QHash<QString, int> latencyByServer = _latenciesByServer();
    const std::optional<TunnelConfig> selected = activeConfig();

    _configs.removeIf([&](const TunnelConfig &config) {
        return _managedKeys.contains(config.server) && !newKeys.contains(config.server);
    });
    for (const TunnelConfig &config : incoming) {
        const qsizetype at = _indexOfServer(config.server);
        if (at >= 0)
            _configs[at] = config;
        else
            _configs.append(config);
    }
    _managedKeys = QSet<QString>(newKeys.cbegin(), newKeys.cend());
    _reselect(selected ? std::optional(selected->server) : std::nullopt);
    _restoreLatencies(latencyByServer);
    _sortByFavorites();
    _configsChanged();

    _prefs.setTextList(managedConfigKeysKey, newKeys);
    QCoro::Task<> persisted = _persistThenNotify();
    co_await std::move(persisted);
    _pingInBackground();
}

QHash<QString, int> TunnelProvider::_latenciesByServer() const
{
    QHash<QString, int> byServer;
    for (auto it = _latencies.cbegin(); it != _latencies.cend(); ++it) {
        if (it.key() >= 0 && it.key() < _configs.size())
            byServer.insert(_configs.at(it.key()).server, it.value());
    }
    return byServer;
}

void TunnelProvider::_restoreLatencies(const QHash<QString, int> &byServer)
{
    QHash<int, int> latencies;
    for (int i = 0; i < _configs.size(); ++i) {
        const auto found = byServer.constFind(_configs.at(i).server);
        if (found != byServer.cend())
            latencies.insert(i, *found);
    }
    _latencies = latencies;
    _latenciesChanged();
}

qsizetype TunnelProvider::_indexOfServer(const QString &server) const
{
    for (qsizetype i = 0; i < _configs.size(); ++i) {
        if (_configs.at(i).server == server)
            return i;
    }
    return -1;
}

void TunnelProvider::_reselect(const std::optional<QString> &selectedServer)
{
    if (_configs.isEmpty())
        _setActiveIndex(-1);
    else if (selectedServer)
        _setActiveIndex(int(std::max<qsizetype>(_indexOfServer(*selectedServer), 0)));
    else if (_activeIndex < 0)
        _setActiveIndex(0);
}

void TunnelProvider::_sortByFavorites()
{
    if (_configs.isEmpty())
        return;
    QList<qsizetype> order;
    for (int pass = 0; pass < 2; ++pass) {
        const bool favourites = pass == 0;
        for (qsizetype i = 0; i < _configs.size(); ++i) {
            if (_favorites.contains(_configs.at(i).server) == favourites)
                order.append(i);
        }
    }
    QList<TunnelConfig> configs;
    QHash<int, int> latencies;
    int active = _activeIndex;
    for (qsizetype position = 0; position < order.size(); ++position) {
        const qsizetype from = order.at(position);
        configs.append(_configs.at(from));
        if (_latencies.contains(int(from)))
            latencies.insert(int(position), _latencies.value(int(from)));
        if (hasSelection() && from == _activeIndex)
            active = int(position);
    }
    _configs = configs;
    _latencies = latencies;
    _setActiveIndex(active);
    _configsChanged();
    _latenciesChanged();
}

AsyncOperation TunnelProvider::resetAccountState()
{
    return _resetAccountState();
}

QCoro::Task<> TunnelProvider::_resetAccountState()
{
    _configs.clear();
    _favorites.clear();
    _managedKeys.clear();
    _latencies.clear();
    _unreadableSavedList.reset();
    _setActiveIndex(-1);
    // A write still waiting for its encryption must not bring them back.
    ++_persistGeneration;
    _configsChanged();
    _latenciesChanged();
    try {
        for (const QString &key : {savedConfigsKey, activeConfigIndexKey, favoriteConfigsKey,
                                   managedConfigKeysKey})
            _prefs.remove(key);
    } catch (...) {
        _notify();
        throw;
    }
    _notify();
    co_return;
}

AsyncOperation TunnelProvider::pingAllServers()
{
    return _pingAllServers();
}

QCoro::Task<> TunnelProvider::_pingAllServers()
{
    const QPointer<TunnelProvider> self(this);
    for (int i = 0; self && i < _configs.size(); ++i) {
        const TunnelConfig config = _configs.at(i);
        int latency = -1;
        try {
            QCoro::Task<int> probe = _ping(config);
            latency = co_await std::move(probe);
        } catch (const std::exception &error) {
            log(QStringLiteral("ping server ") + QString::number(i) + QStringLiteral(" failed: ")
                + errorText(error));
        }
        if (!self)
            co_return;
        // The list changed under the probe (a sync, a sign-out): its answer
        // belongs to no row any more.
        if (i >= _configs.size() || _configs.at(i).server != config.server)
            continue;
        _latencies.insert(i, latency);
        _latenciesChanged();
        _notify();
    }
}

QCoro::Task<int> TunnelProvider::_ping(TunnelConfig config)
{
    const QFuture<ConnectionTestResult> probe = TaskFuture::start(_bridge.testConnection(
        config.server, config.sni, config.fingerprint, config.transport, config.psk));
    QCoro::Task<std::optional<ConnectionTestResult>> limited = TaskFuture::within(probe, _timing.pingLimit);
    const std::optional<ConnectionTestResult> result = co_await std::move(limited);
    const ConnectionTestResult answer = result.value_or(ConnectionTestResult{-1, pingTimeout});
    if (answer.error && !answer.error->isEmpty())
        co_return -1;
    co_return answer.latencyMs;
}

QCoro::Task<> TunnelProvider::_schedulePing()
{
    const QPointer<TunnelProvider> self(this);
    co_await QCoro::sleepFor(_timing.pingDelay);
    if (self)
        self->_pingInBackground();
}

void TunnelProvider::_pingInBackground()
{
    const AsyncOperation ping = pingAllServers();
    Q_UNUSED(ping)
}

// -------------------------------------------------------------- settings

AsyncOperation TunnelProvider::setKillSwitch(bool on)
{
    _killSwitch = on;
    _settingsChanged();
    _notify();
    return _storeSetting(killSwitchKey, on, LivePush::KillSwitch);
}

AsyncOperation TunnelProvider::setSystemKillSwitch(bool on)
{
    _systemKillSwitch = on;
    _settingsChanged();
    _notify();
    return _storeSetting(systemKillSwitchKey, on, LivePush::None);
}

AsyncOperation TunnelProvider::setDisableIPv6(bool on)
{
    _disableIPv6 = on;
    _settingsChanged();
    _notify();
    return _storeSetting(disableIpv6Key, on, LivePush::None);
}

AsyncOperation TunnelProvider::setDnsUpstream(const QString &upstream)
{
    _dnsUpstream = upstream;
    _settingsChanged();
    _notify();
    return _storeSetting(dnsUpstreamKey, upstream, LivePush::DnsUpstream);
}

AsyncOperation TunnelProvider::setTlsFingerprintOverride(const QString &fingerprint)
{
    _tlsFingerprintOverride = fingerprint;
    _settingsChanged();
    _notify();
    // The empty text means no override: the key goes.
    return _storeSetting(tlsFingerprintOverrideKey,
                         fingerprint.isEmpty() ? QVariant() : QVariant(fingerprint), LivePush::None);
}

void TunnelProvider::setDesktopVpnEnabled(bool on)
{
    _desktopVpnEnabled = on;
    _settingsChanged();
    _notify();
    const AsyncOperation store = _storeSetting(desktopVpnKey, on, LivePush::None);
    Q_UNUSED(store)
}

AsyncOperation TunnelProvider::setAutoConnect(bool on)
{
    _autoConnect = on;
    _settingsChanged();
    _notify();
    return _storeSetting(autoConnectKey, on, LivePush::None);
}

QCoro::Task<> TunnelProvider::_storeSetting(QString key, QVariant value, LivePush push)
{
    std::exception_ptr storeFailure;
    try {
        _storeValue(key, value);
    } catch (const StoreError &error) {
        log(QStringLiteral("could not store ") + key + QStringLiteral(": ") + error.codeText());
        storeFailure = std::current_exception();
    }
    // The engine follows the screen even when the store failed.
    if (push != LivePush::None && _state == TunnelState::Connected) {
        QCoro::Task<std::optional<QString>> change = push == LivePush::KillSwitch
            ? _bridge.setKillSwitch(value.toBool())
            : _bridge.setDnsUpstream(value.toString());
        co_await std::move(change);
    }
    if (storeFailure)
        std::rethrow_exception(storeFailure);
}

void TunnelProvider::_storeValue(const QString &key, const QVariant &value)
{
    if (!value.isValid())
        _prefs.remove(key);
    else if (value.typeId() == QMetaType::Bool)
        _prefs.setBoolean(key, value.toBool());
    else if (value.typeId() == QMetaType::Int)
        _prefs.setInteger(key, value.toInt());
    else
        _prefs.setText(key, value.toString());
}

AsyncOperation TunnelProvider::_storeThenNotify(const QString &key, const QVariant &value)
{
    try {
        _storeValue(key, value);
    } catch (...) {
        _notify();
        return _failed(std::current_exception());
    }
    _notify();
    return AsyncOperation();
}

QCoro::Task<> TunnelProvider::_failed(std::exception_ptr failure)
{
    std::rethrow_exception(failure);
    co_return;
}

AsyncOperation TunnelProvider::setAutostart(bool on)
{
    return _setAutostart(on);
}

QCoro::Task<> TunnelProvider::_setAutostart(bool on)
{
    const bool previous = _autostart;
    _autostart = on;
    _settingsChanged();
    _notify();
    std::optional<QString> refusal;
    try {
        QCoro::Task<std::optional<QString>> change =
            on ? _bridge.installAutostart() : _bridge.uninstallAutostart();
        refusal = co_await std::move(change);
    } catch (const std::exception &error) {
        // A failed call is a refusal too: the flag must not claim otherwise.
        refusal = errorText(error);
    }
    if (!refusal) {
        if (!_autostartError.isEmpty()) {
            _autostartError.clear();
            _settingsChanged();
            _notify();
        }
        _prefs.setBoolean(autostartKey, on);
        co_return;
    }
    _autostart = previous;
    _autostartError = *refusal;
    _settingsChanged();
    // The strip shows lastError only in the error state, where it tells
    // why the tunnel failed; that reason stays.
    if (_state != TunnelState::Error)
        _setLastError(*refusal);
    _notify();
}

// ---------------------------------------------------------------- notify

void TunnelProvider::_setState(TunnelState::Value state)
{
    if (state == _state)
        return;
    _state = state;
    emit stateChanged();
}

void TunnelProvider::_setStats(std::optional<TunnelStats> stats)
{
    if (stats == _stats)
        return;
    _stats = std::move(stats);
    emit statsChanged();
}

void TunnelProvider::_setConnectedSince(QDateTime since)
{
    if (since == _connectedSince)
        return;
    _connectedSince = std::move(since);
    emit connectedSinceChanged();
}

void TunnelProvider::_setLastError(std::optional<QString> error)
{
    if (error == _lastError)
        return;
    _lastError = std::move(error);
    emit lastErrorChanged();
}

void TunnelProvider::_setActiveIndex(int index)
{
    if (index == _activeIndex)
        return;
    _activeIndex = index;
    _modelDirty = true;
    emit activeIndexChanged();
    emit latenciesChanged();
}

void TunnelProvider::_configsChanged()
{
    _modelDirty = true;
    emit configsChanged();
    emit activeIndexChanged();
}

void TunnelProvider::_latenciesChanged()
{
    _modelDirty = true;
    emit latenciesChanged();
}

void TunnelProvider::_settingsChanged()
{
    emit settingsChanged();
}

void TunnelProvider::_notify()
{
    if (_modelDirty) {
        _modelDirty = false;
        _configModel->update({_configs, _activeIndex, _favorites, _managedKeys, _latencies});
    }
    emit changed();
}
