#include "engine/korvex_bridge.h"

#include "engine/detached_call.h"
#include "util/json_reader.h"
#include "util/log.h"

#include <QCoroFuture>
#include <QPointer>

#include <limits>

// Every co_await below awaits a named future: g++ 12 destroys a lambda that is
// created inside a co_await expression twice, and the second destruction
// frees strings the lambda captured while they are still in use.

namespace {

const QString obfsTransport = QStringLiteral("obfs");
const QString noResponse = QStringLiteral("No response");
const QString unknownFailure = QStringLiteral("Unknown engine failure");

QString errorText(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

std::optional<QString> actionOutcome(const QString &result)
{
    if (result.isEmpty())
        return std::nullopt;
    return result;
}

// Runs an action export on its own thread; the empty answer means success.
template <typename Call>
QCoro::Task<std::optional<QString>> workerAction(Call call)
{
    QFuture<QString> pending = DetachedCall::run(std::move(call));
    const QString result = co_await pending;
    co_return actionOutcome(result);
}

// A start that raised yields the failure's text, as an engine refusal would.
std::optional<QString> startFailure(bool logged, const QString &text)
{
    if (logged)
        Log::line(QStringLiteral("[korvex-ffi] startTunnel EXCEPTION: ") + text);
    return text;
}

int latencyOf(const JsonReader &answer)
{
    const std::optional<qint64> latency = answer.optionalInteger("latency_ms");
    if (!latency)
        return ConnectionTestResult::noLatency;
    if (*latency < std::numeric_limits<int>::min() || *latency > std::numeric_limits<int>::max())
        throw JsonReader::TypeError("\"latency_ms\" is out of range");
    return int(*latency);
}

} // namespace

KorvexBridge::KorvexBridge(EngineApi &engine, QObject *parent)
    : QObject(parent)
    , _engine(engine)
{
}

QCoro::Task<std::optional<QString>> KorvexBridge::startTunnel(TunnelConfig config)
{
    return _startOn(&_engine, std::move(config), false);
}

QCoro::Task<std::optional<QString>> KorvexBridge::startDesktopVPN(TunnelConfig config)
{
    return _startOn(&_engine, std::move(config), true);
}

QCoro::Task<std::optional<QString>> KorvexBridge::_startOn(EngineApi *engine, TunnelConfig config,
                                                          bool desktopVpn)
{
    // Only the listener-mode start is logged; neither form carries the key
    // or the user id.
    const bool logged = !desktopVpn;
    try {
        const QString request = config.toJson();
        if (logged) {
            Log::line(QStringLiteral("[korvex-ffi] startTunnel called with: ") + config.server
                      + QStringLiteral(" transport=") + config.transport);
        }
        QFuture<QString> pending = DetachedCall::run([engine, request, desktopVpn] {
            return desktopVpn ? engine->startDesktopVPN(request) : engine->startTunnel(request);
        });
        const QString result = co_await pending;
        if (logged)
            Log::line(QStringLiteral("[korvex-ffi] startTunnel result: \"") + result + QLatin1Char('"'));
        co_return actionOutcome(result);
    } catch (const std::exception &error) {
        co_return startFailure(logged, errorText(error));
    } catch (...) {
        co_return startFailure(logged, unknownFailure);
    }
}

QCoro::Task<std::optional<QString>> KorvexBridge::stopTunnel()
{
    EngineApi *engine = &_engine;
    return workerAction([engine] { return engine->stopTunnel(); });
}

StatsStream *KorvexBridge::statsStream(QObject *parent, std::chrono::milliseconds interval)
{
    const QPointer<KorvexBridge> bridge(this);
    auto poll = [bridge]() -> std::optional<TunnelStats> {
        if (!bridge)
            return std::nullopt;
        return bridge->getStats();
    };
    return new StatsStream(std::move(poll), interval, parent);
}

std::optional<TunnelStats> KorvexBridge::getStats()
{
    try {
        const QString text = _engine.getStats();
        if (text.isEmpty() || text == QStringLiteral("{}"))
            return std::nullopt;
        return TunnelStats::fromJson(JsonReader::parseObject(text));
    } catch (const std::exception &) {
        // A missing library, a garbled answer or a wrong kind: skip this tick.
        return std::nullopt;
    }
}

QString KorvexBridge::getConnectionState()
{
    return _engine.getConnectionState();
}

QString KorvexBridge::getListenAddr()
{
    try {
        return _engine.getListenAddr();
    } catch (const std::exception &) {
        return QString();
    }
}

QCoro::Task<std::optional<QString>> KorvexBridge::setKillSwitch(bool enabled)
{
    EngineApi *engine = &_engine;
    return workerAction([engine, enabled] { return engine->setKillSwitch(enabled); });
}

QCoro::Task<std::optional<QString>> KorvexBridge::setDnsUpstream(QString upstream)
{
    EngineApi *engine = &_engine;
    return workerAction([engine, upstream] { return engine->setDnsUpstream(upstream); });
}

QCoro::Task<ConnectionTestResult> KorvexBridge::testConnection(QString server, QString sni,
                                                               QString fingerprint,
                                                               QString transport, QString psk)
{
    EngineApi *engine = &_engine;
    // The key only matters to the obfuscated transport's handshake.
    const bool full = transport == obfsTransport && !psk.isEmpty();
    try {
        QFuture<QString> pending = DetachedCall::run([=] {
            return full ? engine->testConnectionFull(server, sni, fingerprint, transport, psk)
                        : engine->testConnection(server, sni, fingerprint);
        });
        const QString result = co_await pending;
        co_return _readTestResult(result);
    } catch (const std::exception &error) {
        co_return ConnectionTestResult{ConnectionTestResult::noLatency, errorText(error)};
    } catch (...) {
        co_return ConnectionTestResult{ConnectionTestResult::noLatency, unknownFailure};
    }
}

ConnectionTestResult KorvexBridge::_readTestResult(const QString &result)
{
    if (result.isEmpty())
        return {ConnectionTestResult::noLatency, noResponse};
    const JsonReader::Json decoded = JsonReader::parseObject(result);
    const JsonReader answer(decoded);
    return {latencyOf(answer), answer.optionalText("error")};
}

QCoro::Task<void> KorvexBridge::recoverNetworking()
{
    EngineApi *engine = &_engine;
    try {
        QFuture<QString> pending = DetachedCall::run([engine] { return engine->recoverNetworking(); });
        co_await pending;
    } catch (const std::exception &error) {
        Log::line(QStringLiteral("[korvex-bridge] recoverNetworking failed: ") + errorText(error));
    } catch (...) {
        Log::line(QStringLiteral("[korvex-bridge] recoverNetworking failed: ") + unknownFailure);
    }
}

QString KorvexBridge::getPolicyStatus()
{
    return _engine.getPolicyStatus();
}

QCoro::Task<std::optional<QString>> KorvexBridge::refreshPolicy()
{
    EngineApi *engine = &_engine;
    return workerAction([engine] { return engine->refreshPolicy(); });
}

std::optional<QString> KorvexBridge::setPolicyCategoryEnabled(const QString &code, bool enabled)
{
    return actionOutcome(_engine.setPolicyCategoryEnabled(code, enabled));
}

std::optional<QString> KorvexBridge::clearPolicyCategoryOverride(const QString &code)
{
    return actionOutcome(_engine.clearPolicyCategoryOverride(code));
}

std::optional<QString> KorvexBridge::setUserPolicyOverlay(bool policyDisabled,
                                                          const QString &overlayJson)
{
    return actionOutcome(_engine.setUserPolicyOverlay(policyDisabled, overlayJson));
}

QCoro::Task<std::optional<QString>> KorvexBridge::installAutostart()
{
    EngineApi *engine = &_engine;
    return workerAction([engine] { return engine->installAutostart(); });
}

QCoro::Task<std::optional<QString>> KorvexBridge::uninstallAutostart()
{
    EngineApi *engine = &_engine;
    return workerAction([engine] { return engine->uninstallAutostart(); });
}

bool KorvexBridge::isAutostartInstalled()
{
    return _engine.isAutostartInstalled();
}
