/*
 * Measures a server's latency by running the bridge's connection test under a time limit. A Target
 * carries the test's inputs, taken from a tunnel config or made of an address alone with the rest
 * empty. measure() returns the constant failed for a bad result or a caught exception, so its
 * callers check one number.
 */
#include "tunnel/latency_probe.h"

#include "engine/connection_test_result.h"
#include "engine/korvex_bridge.h"
#include "async/task_future.h"
#include "util/log.h"

LatencyProbe::Target LatencyProbe::Target::of(const TunnelConfig &config)
{
    return Target{config.server, config.sni, config.fingerprint, config.transport, config.psk};
}

LatencyProbe::Target LatencyProbe::Target::host(const QString &address)
{
    return Target{address, QString(), QString(), QString(), QString()};
}

LatencyProbe::LatencyProbe(KorvexBridge &bridge, std::chrono::milliseconds limit)
    : _bridge(&bridge)
    , _limit(limit)
{
}

QCoro::Task<int> LatencyProbe::measure(Target target) const
{
    // Copied before the first wait: the probe object may be gone by its end.
    KorvexBridge *const bridge = _bridge;
    const std::chrono::milliseconds limit = _limit;
    try {
        const QFuture<ConnectionTestResult> probe = TaskFuture::start(bridge->testConnection(
            target.server, target.sni, target.fingerprint, target.transport, target.psk));
        QCoro::Task<std::optional<ConnectionTestResult>> limited = TaskFuture::within(probe, limit);
        const std::optional<ConnectionTestResult> result = co_await std::move(limited);
        // A missing result, a non-empty error text or a negative latency each count as failure. An
        // error that is present but empty does not, and a latency of 0 is passed on.
        if (!result || (result->error && !result->error->isEmpty()) || result->latencyMs < 0)
            co_return failed;
        co_return result->latencyMs;
    } catch (const std::exception &error) {
        Log::line(QStringLiteral("[latency_probe] probe failed: ") + QString::fromUtf8(error.what()));
        co_return failed;
    }
}
