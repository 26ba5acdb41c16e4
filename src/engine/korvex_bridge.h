#pragma once

#include "engine/connection_test_result.h"
#include "engine/engine_api.h"
#include "engine/stats_stream.h"
#include "engine/tunnel_config.h"
#include "engine/tunnel_stats.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <chrono>
#include <optional>

// The engine as the rest of the client sees it. Slow calls run on a thread of
// their own while the caller awaits (QCoro::Task); quick queries and settings
// run inline on the calling (UI) thread. Action results follow one rule: an
// empty text is success (an empty optional), any other text is the engine's
// error message. Operations documented "throws" raise EngineError to the
// caller; the others fold failures into their result as described.
//
// A worker call keeps running if its caller stops waiting; its result is
// then dropped. The engine passed in must outlive every call.
class KorvexBridge : public QObject
{
    Q_OBJECT

public:
    explicit KorvexBridge(EngineApi &engine, QObject *parent = nullptr);

    // Worker. Failures become the returned error text; logs the start.
    QCoro::Task<std::optional<QString>> startTunnel(TunnelConfig config);
    // Worker. Same as startTunnel, without the log lines.
    QCoro::Task<std::optional<QString>> startDesktopVPN(TunnelConfig config);
    // Worker; throws.
    QCoro::Task<std::optional<QString>> stopTunnel();

    // Polls getStats every `interval` until cancelled or deleted.
    StatsStream *statsStream(QObject *parent,
                             std::chrono::milliseconds interval = StatsStream::defaultInterval);
    // Inline. None when the engine has no statistics yet or answered badly.
    std::optional<TunnelStats> getStats();
    // Inline; throws.
    QString getConnectionState();
    // Inline. The empty text when there is no listener or the call failed.
    QString getListenAddr();

    // Worker; throws.
    QCoro::Task<std::optional<QString>> setKillSwitch(bool enabled);
    // Worker; throws.
    QCoro::Task<std::optional<QString>> setDnsUpstream(QString upstream);
    // Worker. Failures become latency -1 with the failure's text.
    QCoro::Task<ConnectionTestResult> testConnection(QString server, QString sni,
                                                     QString fingerprint,
                                                     QString transport = QString(),
                                                     QString psk = QString());
    // Worker. The result text is ignored; a failure is logged, never raised.
    QCoro::Task<void> recoverNetworking();

    // Inline; throws. The raw policy status JSON.
    QString getPolicyStatus();
    // Worker; throws.
    QCoro::Task<std::optional<QString>> refreshPolicy();
    // Inline; throws.
    std::optional<QString> setPolicyCategoryEnabled(const QString &code, bool enabled);
    // Inline; throws.
    std::optional<QString> clearPolicyCategoryOverride(const QString &code);
    // Inline; throws.
    std::optional<QString> setUserPolicyOverlay(bool policyDisabled, const QString &overlayJson);

    // Worker; throws.
    QCoro::Task<std::optional<QString>> installAutostart();
    // Worker; throws.
    QCoro::Task<std::optional<QString>> uninstallAutostart();
    // Inline; throws.
    bool isAutostartInstalled();

private:
    static ConnectionTestResult _readTestResult(const QString &result);
    static QCoro::Task<std::optional<QString>> _startOn(EngineApi *engine, TunnelConfig config,
                                                       bool desktopVpn);

    EngineApi &_engine;
};
