/*
 * Drives the engine's tunnel through connecting, connected, disconnecting and error. Connects and
 * disconnects are serialised by two pending records, so a call that arrives during an operation
 * joins it or queues behind it. An attempt confirms the user's presence if required, builds the
 * configuration, starts the engine under a time limit and then either opens the statistics stream
 * or records an error. The state can move during a wait, so later steps check it, or the attempt
 * number, again. A start that succeeds too late is undone by an extra engine stop, which new
 * connects wait for.
 */
#include "tunnel/tunnel_connection.h"

#include "engine/korvex_bridge.h"
#include "engine/stats_stream.h"
#include "tunnel/connect_lock.h"
#include "tunnel/saved_config_list.h"
#include "tunnel/split_tunnel_provider.h"
#include "async/task_future.h"
#include "tunnel/tunnel_log.h"
#include "tunnel/tunnel_settings.h"
#include "util/clock.h"

#include <utility>

namespace {

const QString reconnectingWord = QStringLiteral("reconnecting");
// The seconds are fixed text, while the limit applied comes from _timing.startLimit; change both
// together.
const QString startTunnelTimeout = QStringLiteral("TIMEOUT: startTunnel did not return in 20s");
const QString startDesktopTimeout = QStringLiteral("TIMEOUT: startDesktopVPN did not return in 20s");

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

TunnelConnection::TunnelConnection(KorvexBridge &bridge, const Clock &clock, SavedConfigList &list,
                                   TunnelSettings &settings, Timing timing, QObject *parent)
    : QObject(parent)
    , _bridge(bridge)
    , _clock(clock)
    , _list(list)
    , _settings(settings)
    , _timing(timing)
{
}

TunnelConnection::~TunnelConnection()
{
    dispose();
}

void TunnelConnection::setSplitTunnelProvider(SplitTunnelProvider *split)
{
    _split = split;
}

void TunnelConnection::setConnectLock(ConnectLock *lock)
{
    _lock = lock;
}

void TunnelConnection::setOnConnectError(ConnectErrorHook hook)
{
    _onConnectError = std::move(hook);
}

void TunnelConnection::dispose()
{
    _cancelStats();
}

bool TunnelConnection::isUp() const
{
    // Connecting counts as up because a tunnel that is reconnecting is shown in that state, and a
    // new attempt already owns the engine.
    return _state == TunnelState::Connected || _state == TunnelState::Connecting;
}

AsyncOperation TunnelConnection::connect(std::optional<SplitTunnelRules> splitRules)
{
    return _connect(std::move(splitRules));
}

AsyncOperation TunnelConnection::disconnect()
{
    return _disconnect();
}

AsyncOperation TunnelConnection::tryAutoConnect()
{
    return _tryAutoConnect();
}

void TunnelConnection::setBiometricConnectReason(const QString &text)
{
    if (text.isEmpty() || text == _biometricReason)
        return;
    _biometricReason = text;
    emit biometricReasonChanged();
}

void TunnelConnection::reportFailure(const QString &text)
{
    // The strip shows lastError only in the error state, where it tells
    // why the tunnel failed; that reason stays.
    if (_state != TunnelState::Error)
        _setLastError(text);
}

QCoro::Task<> TunnelConnection::_connect(std::optional<SplitTunnelRules> splitRules)
{
    // A caller that joins a running attempt returns normally even if the attempt fails, and the
    // rules it passed are not used.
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
    QCoro::Task<> settled = _settle(attempt, &TunnelConnection::_pendingConnect, id);
    co_await std::move(settled);
}

QCoro::Task<> TunnelConnection::_disconnect()
{
    if (_pendingDisconnect) {
        QCoro::Task<> joined = _waitFor(*_pendingDisconnect);
        co_await std::move(joined);
        co_return;
    }
    // A recorded attempt may end first, well or badly, so the stop acts on its outcome. A
    // disconnect made from inside the "connecting" notification finds no record yet and runs
    // alongside the attempt.
    if (_pendingConnect) {
        QCoro::Task<> started = _waitFor(*_pendingConnect);
        co_await std::move(started);
    }
    const AsyncOperation stop = _doDisconnect();
    const quint64 id = ++_operationId;
    _pendingDisconnect = PendingOperation{id, stop};
    QCoro::Task<> settled = _settle(stop, &TunnelConnection::_pendingDisconnect, id);
    co_await std::move(settled);
}

// Takes the record by value: _settle() may reset the member during the wait, and a reference would
// then dangle.
QCoro::Task<> TunnelConnection::_waitFor(PendingOperation pending)
{
    // Only the operation's own caller hears how it failed.
    try {
        co_await pending.operation;
    } catch (const std::exception &) {
    }
}

// Waits for the operation, then clears its record. The id protects a newer record in the same
// slot: if stop 4 is still running when an orphan stop is recorded as 5, the end of 4 leaves 5 in
// place.
QCoro::Task<> TunnelConnection::_settle(AsyncOperation operation, PendingSlot slot, quint64 id)
{
    const QPointer<TunnelConnection> self(this);
    auto clear = [&] {
        // Only this operation's own record goes, and only while the model lives.
        if (self && (self->*slot) && (self->*slot)->id == id)
            (self->*slot).reset();
    };
    try {
        co_await operation;
    } catch (...) {
        // Cleared on failure too; otherwise each later connect would join the finished attempt and
        // never start its own.
        clear();
        throw;
    }
    clear();
}

QCoro::Task<> TunnelConnection::_tryAutoConnect()
{
    if (!_autoConnectPending)
        co_return;
    // Spent before the conditions are checked, so a call that finds auto-connect off or no
    // selection uses it up as well.
    _autoConnectPending = false;
    if (_settings.autoConnect() && _list.hasSelection() && _state == TunnelState::Disconnected) {
        const AsyncOperation attempt = connect(std::nullopt);
        co_await attempt;
    }
}

QCoro::Task<> TunnelConnection::_doConnect(std::optional<SplitTunnelRules> rules)
{
    if (!_list.hasSelection()) {
        // The reason is set before the state, so an observer of the change to Error can already
        // read it.
        _setLastError(noServerSelected);
        _setState(TunnelState::Error);
        co_return;
    }
    if (_state == TunnelState::Connecting || _state == TunnelState::Connected
        || _state == TunnelState::Disconnecting) {
        TunnelLog::line(QStringLiteral("connect ignored — state is ") + TunnelState::logText(_state));
        co_return;
    }
    // Numbers this attempt, so that code resuming after a wait can tell whether a newer one has
    // begun.
    const quint64 attempt = ++_attempt;
    _setState(TunnelState::Connecting);
    _setLastError(std::nullopt);
    _setConnectedSince(QDateTime());

    if (_confirmPresenceNeeded()) {
        QCoro::Task<bool> confirmation = _confirmPresence();
        const bool confirmed = co_await std::move(confirmation);
        if (!confirmed) {
            _setLastError(biometricCanceled);
            _setState(TunnelState::Error);
            co_return;
        }
        // The number is compared as well as the state, since a newer attempt would also show
        // Connecting.
        if (attempt != _attempt || _state != TunnelState::Connecting) {
            // The user stopped while being asked: nothing to start.
            TunnelLog::line(QStringLiteral("connect abandoned — state changed to ") + TunnelState::logText(_state));
            co_return;
        }
    }
    // The list may have changed while the user was asked (a sign-out, or a
    // sync that delivered no servers).
    const std::optional<TunnelConfig> selected = _list.activeConfig();
    if (!selected) {
        TunnelLog::line(QStringLiteral("connect abandoned — the selected server is gone"));
        _setLastError(noServerSelected);
        _setState(TunnelState::Error);
        co_return;
    }
    const TunnelConfig config = _startConfig(*selected, _chooseRules(std::move(rules)));
    QCoro::Task<std::optional<QString>> starting = _start(config, attempt);
    const std::optional<QString> result = co_await std::move(starting);
    // The engine's result reads backwards at first sight: a text is the failure, and an empty
    // optional means the start succeeded.
    if (result) {
        _onConnectFailed(*result);
        co_return;
    }
    QCoro::Task<> connected = _onConnected();
    co_await std::move(connected);
}

bool TunnelConnection::_confirmPresenceNeeded() const
{
    return _lock && _lock->requireBiometricOnConnect();
}

QCoro::Task<bool> TunnelConnection::_confirmPresence()
{
    // A copy, so the text stays the same for the whole check even if the reason is changed
    // meanwhile.
    const QString reason = _biometricReason;
    try {
        QCoro::Task<bool> check = _lock->authenticateForConnect(reason);
        co_return co_await std::move(check);
    } catch (const std::exception &error) {
        // A check that throws counts as a refusal: the attempt ends in the cancelled error and the
        // engine is not started.
        TunnelLog::line(QStringLiteral("presence check failed: ") + TunnelLog::errorText(error));
        co_return false;
    }
}

// Rules passed by the caller win over the provider's. The provider's are copied, so edits made
// after this point wait for the next connect. With neither, _startConfig() leaves the split-tunnel
// overrides unset.
std::optional<SplitTunnelRules>
TunnelConnection::_chooseRules(std::optional<SplitTunnelRules> given) const
{
    if (given)
        return given;
    if (_split)
        return _split->rules();
    return std::nullopt;
}

TunnelConfig TunnelConnection::_startConfig(const TunnelConfig &selected,
                                          const std::optional<SplitTunnelRules> &rules) const
{
    // The settings are read at each start and applied to a copy; the saved entry itself is not
    // altered.
    TunnelConfigOverrides overrides{.disableIpv6 = _settings.disableIPv6(),
                                    .dnsUpstream = _settings.dnsUpstream(),
                                    .killSwitch = _settings.killSwitch(),
                                    .systemKillSwitch = _settings.systemKillSwitch(),
                                    .tlsFingerprintOverride = _settings.tlsFingerprintOverride()};
    if (rules) {
        overrides.splitTunnelMode = rules->mode;
        overrides.splitTunnelCidrs = rules->excludedIPs;
        overrides.splitTunnelDomains = rules->excludedDomains;
    }
    return selected.copyWith(overrides);
}

QCoro::Task<std::optional<QString>> TunnelConnection::_start(TunnelConfig config, quint64 attempt)
{
    // Read once, so the engine call and the time-out text match even if the setting changes during
    // the wait.
    const bool desktop = _settings.desktopVpnEnabled();
    // Held as a future because it may be awaited twice: here under the limit, and again by
    // _watchLateStart(). The limit ends the waiting, not the start.
    const QFuture<std::optional<QString>> start = TaskFuture::start(
        desktop ? _bridge.startDesktopVPN(std::move(config)) : _bridge.startTunnel(std::move(config)));
    try {
        // The outer optional is empty on a time-out. Otherwise the inner one is the engine's
        // result: empty for success, a text for failure.
        QCoro::Task<std::optional<std::optional<QString>>> limited =
            TaskFuture::within(start, _timing.startLimit);
        const std::optional<std::optional<QString>> outcome = co_await std::move(limited);
        if (outcome)
            co_return *outcome;
    } catch (const std::exception &error) {
        // Turned into a result text, so thrown and returned failures both go through
        // _onConnectFailed().
        co_return QStringLiteral("EXCEPTION: ") + QString::fromUtf8(error.what());
    }
    // Not awaited: it keeps watching after the time-out has been reported to the caller.
    _watchLateStart(start, attempt);
    co_return desktop ? startDesktopTimeout : startTunnelTimeout;
}

// Follows a timed-out start to its real end. If attempt 3 timed out and succeeds while attempt 4
// is connecting, it is left alone, as the engine now serves 4. If no newer attempt is up, the
// tunnel is stopped.
QCoro::Task<> TunnelConnection::_watchLateStart(QFuture<std::optional<QString>> start, quint64 attempt)
{
    const QPointer<TunnelConnection> self(this);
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
    if (attempt != _attempt && isUp())
        co_return;
    TunnelLog::line(QStringLiteral("a start succeeded after its time-out — stopping that tunnel"));
    _scheduleOrphanStop();
}

// Records the extra stop as the pending disconnect, so a following connect() waits for it. A stop
// already running is copied out first and passed along, because the record is about to be
// replaced; the new stop waits for it before calling the engine.
void TunnelConnection::_scheduleOrphanStop()
{
    std::optional<PendingOperation> before = _pendingDisconnect;
    const AsyncOperation stop = _stopOrphan(std::move(before));
    const quint64 id = ++_operationId;
    _pendingDisconnect = PendingOperation{id, stop};
    _settle(stop, &TunnelConnection::_pendingDisconnect, id);
}

// Changes no state, so the time-out error or Disconnected shown to the user stays. With no caller
// to tell, a failure is just logged.
QCoro::Task<> TunnelConnection::_stopOrphan(std::optional<PendingOperation> before)
{
    if (before) {
        QCoro::Task<> earlier = _waitFor(*before);
        co_await std::move(earlier);
    }
    // A newer attempt owns the engine now; its start replaces the tunnel.
    if (isUp())
        co_return;
    try {
        QCoro::Task<std::optional<QString>> stop = _bridge.stopTunnel();
        co_await std::move(stop);
    } catch (const std::exception &error) {
        TunnelLog::line(QStringLiteral("stopping the orphaned tunnel failed: ") + TunnelLog::errorText(error));
    }
}

QCoro::Task<> TunnelConnection::_onConnected()
{
    TunnelLog::line(QStringLiteral("connected OK, starting stats stream"));
    if (_state == TunnelState::Disconnecting || _state == TunnelState::Disconnected) {
        TunnelLog::line(QStringLiteral("connect won — but disconnect raced ahead; honouring it"));
        // The stop may have reached the engine before this start did.
        _scheduleOrphanStop();
        co_return;
    }
    _setState(TunnelState::Connected);
    // The attempt cleared this at its start, so a valid time here was already set for this
    // connection and is kept.
    if (!_connectedSince.isValid())
        _setConnectedSince(_clock.now());
    emit cameUp();
    try {
        // A throw here is logged and does not undo the connection.
        QCoro::Task<std::optional<QString>> killSwitch = _bridge.setKillSwitch(_settings.killSwitch());
        co_await std::move(killSwitch);
    } catch (const std::exception &error) {
        TunnelLog::line(QStringLiteral("setKillSwitch failed: ") + TunnelLog::errorText(error));
    }
    // Checked again after the wait, because a stream opened once the connection is down would
    // report on a tunnel that has ended.
    if (isUp())
        _subscribeStats();
}

void TunnelConnection::_onConnectFailed(const QString &result)
{
    if (_state == TunnelState::Disconnecting || _state == TunnelState::Disconnected) {
        // The user stopped this attempt; its failure (usually the engine's
        // "cancelled") is no error to show or report.
        TunnelLog::line(QStringLiteral("connect ended after a disconnect: ") + result);
        return;
    }
    TunnelLog::line(QStringLiteral("ERROR: ") + result);
    _setLastError(result);
    _setState(TunnelState::Error);
    if (!_onConnectError)
        return;
    // Read afresh, and the selection may have gone since the start; the hook then gets the error
    // text without server and SNI.
    const std::optional<TunnelConfig> selected = _list.activeConfig();
    _onConnectError(result, selected ? std::optional(selected->server) : std::nullopt,
                    selected ? std::optional(selected->sni) : std::nullopt);
}

void TunnelConnection::_subscribeStats()
{
    // Ends the previous stream first, so two never feed _onStats() at once.
    _cancelStats();
    _statsStream = _bridge.statsStream(this, _timing.statsInterval);
    QObject::connect(_statsStream, &StatsStream::stats, this, &TunnelConnection::_onStats);
}

void TunnelConnection::_cancelStats()
{
    if (!_statsStream)
        return;
    _statsStream->cancel();
    // Deleted later, not at once: an observer reacting to a sample may disconnect, which leads
    // here while the stream is still emitting.
    _statsStream->deleteLater();
    _statsStream = nullptr;
}

void TunnelConnection::_onStats(const TunnelStats &stats)
{
    _setStats(stats);
    TunnelLog::line(QStringLiteral("stats: connected=") + boolText(stats.connected) + QStringLiteral(" state=")
        + stats.connState + QStringLiteral(" up=") + QString::number(stats.bytesUp)
        + QStringLiteral(" down=") + QString::number(stats.bytesDown));
    // A sample that says not connected updates the figures but leaves the state alone.
    if (stats.connected) {
        // A reconnect shows Connecting but keeps the start time: up at 10:00, lost at 10:05 and
        // back at 10:06 still counts from 10:00.
        if (stats.connState == reconnectingWord) {
            _setState(TunnelState::Connecting);
        } else {
            _setState(TunnelState::Connected);
            if (!_connectedSince.isValid())
                _setConnectedSince(_clock.now());
        }
    }
}

QCoro::Task<> TunnelConnection::_doDisconnect()
{
    // Error does not return here, so the engine is asked to stop again after a failed start or a
    // failed stop.
    if (_state == TunnelState::Disconnected)
        co_return;
    // Set before the engine is called, so a start that ends meanwhile sees that it was stopped and
    // does not show Connected or an error.
    _setState(TunnelState::Disconnecting);
    // Cancelled before the stop, so a late sample cannot set the state back to Connected.
    _cancelStats();
    emit stopping();
    try {
        QCoro::Task<std::optional<QString>> stop = _bridge.stopTunnel();
        co_await std::move(stop);
    } catch (const std::exception &error) {
        // Left in disconnecting, the power button could neither stop nor
        // connect again; in error the user can try once more.
        TunnelLog::line(QStringLiteral("ERROR: stop failed: ") + TunnelLog::errorText(error));
        _setLastError(TunnelLog::errorText(error));
        _setState(TunnelState::Error);
        _setStats(std::nullopt);
        _setConnectedSince(QDateTime());
        // Passed on to the caller of disconnect(); callers that merely joined this stop do not
        // hear it.
        throw;
    }
    _setState(TunnelState::Disconnected);
    _setStats(std::nullopt);
    _setConnectedSince(QDateTime());
}

// Like the setters below, stores first and then notifies, and stays silent for an equal value.
// Repeated samples can therefore confirm Connected without a signal each time.
void TunnelConnection::_setState(TunnelState::Value state)
{
    if (state == _state)
        return;
    _state = state;
    emit stateChanged();
}

void TunnelConnection::_setStats(std::optional<TunnelStats> stats)
{
    if (stats == _stats)
        return;
    _stats = std::move(stats);
    emit statsChanged();
}

// An invalid QDateTime stands for "not connected"; two invalid ones compare equal, so clearing
// twice notifies once.
void TunnelConnection::_setConnectedSince(QDateTime since)
{
    if (since == _connectedSince)
        return;
    _connectedSince = std::move(since);
    emit connectedSinceChanged();
}

void TunnelConnection::_setLastError(std::optional<QString> error)
{
    if (error == _lastError)
        return;
    _lastError = std::move(error);
    emit lastErrorChanged();
}
