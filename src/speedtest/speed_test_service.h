#pragma once

#include "speedtest/speed_test_phase.h"
#include "speedtest/speed_test_result.h"
#include "speedtest/speed_test_timing.h"
#include "speedtest/tunnel_socket.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class KorvexBridge;
class PreferenceStore;
class SpeedTestRun;
class ThroughputWindow;

// Measures latency, jitter, download and upload of the running tunnel
// against the test endpoint inside it (198.18.0.1: port 1 download, 2
// upload, 3 echo), through the engine's local SOCKS5 listener when it has
// one and over the system route otherwise. A run's connections live on a
// thread of its own with non-blocking sockets; the caller's loop receives
// its progress and its result. It also keeps the history of the last ten
// successful runs.
class SpeedTestService : public QObject
{
    Q_OBJECT

public:
    using ResultHandler = std::function<void(const SpeedTestResult &)>;

    static constexpr int historyLimit = 10;
    static inline const QString historyKey = QStringLiteral("speed_test_history_v1");
    static inline const QString endpointAddress = QStringLiteral("198.18.0.1");
    static constexpr quint16 downloadPort = 1;
    static constexpr quint16 uploadPort = 2;
    static constexpr quint16 echoPort = 3;

    SpeedTestService(KorvexBridge &bridge, PreferenceStore &preferences,
                     SpeedTestTiming timing = {}, QObject *parent = nullptr);
    // Runs still under way are wound down: their connections end, and they
    // report nothing more.
    ~SpeedTestService() override;

    // The engine's SOCKS5 listener as host:port; empty when there is none.
    QString resolveSocksListen();

    // Starts a run on the next turn of the loop and returns its progress
    // stream. `onResult` is called once, on success and on failure; a
    // successful result is then stored in the history.
    SpeedTestRun *run(const QString &listen, const QString &serverLabel,
                      const QString &serverAddress, ResultHandler onResult);

    // Newest first. Absent, unreadable or malformed history reads as empty.
    QList<SpeedTestResult> loadHistory() const;
    // False when the store refused.
    bool clearHistory();

private:
    struct Latency
    {
        double latencyMs = 0;
        double jitterMs = 0;
    };
    struct Throughput
    {
        double mbps = 0;
        double peakMbps = 0;
    };
    using ProgressHandler = std::function<void(double rateMbps, double fraction)>;

    QCoro::Task<void> _execute(SpeedTestRun *stream, QString listen, QString label,
                               QString address, ResultHandler onResult);
    // On the run's own thread, or on the caller's loop (SpeedTestTiming).
    QCoro::Task<SpeedTestSample> _measureAside(QPointer<SpeedTestRun> events, QString listen);
    QCoro::Task<SpeedTestSample> _measure(QPointer<SpeedTestRun> events, QString listen);
    // Reports one phase's events into the run's stream, from any thread.
    ProgressHandler _reporter(QPointer<SpeedTestRun> events, SpeedTestPhase phase);

    QCoro::Task<TunnelSocket::Handle> _openTunnelSocket(QString listen, quint16 port);
    QCoro::Task<TunnelSocket::Handle> _openViaSocks5(QString listen, quint16 port);
    // Opens the connection and sends the test header asking for `seconds`.
    QCoro::Task<TunnelSocket::Handle> _openTestConnection(QString listen, quint16 port, int seconds);
    QCoro::Task<Latency> _runPing(QString listen);
    QCoro::Task<Throughput> _runDownload(QString listen, ProgressHandler onProgress);
    QCoro::Task<Throughput> _runUpload(QString listen, ProgressHandler onProgress);
    QCoro::Task<void> _sendBlocks(TunnelSocket &socket, ThroughputWindow &window, qint64 sentBefore);
    QCoro::Task<std::optional<qint64>> _readCount(TunnelSocket &socket);
    void _persistResult(const SpeedTestResult &result);
    // Throws StoreError when the store fails, anything else when the text
    // is not a history.
    QList<SpeedTestResult> _storedHistory() const;

    static Latency _summarise(const QList<double> &roundTripsMs);

    KorvexBridge &_bridge;
    PreferenceStore &_preferences;
    SpeedTestTiming _timing;
    QByteArray _uploadBlock;
};
