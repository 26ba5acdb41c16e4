// The speed test's own benchmarks, through the development engine's SOCKS5
// listener and its in-tunnel endpoint on this machine:
//
//   (0) the host's floor: the longest stall of the same event loop with no
//       run at all, over a few seconds; a virtual machine's missed time
//       shows here, and no run can do better than it;
//   (a) accuracy: the endpoint paced at each rate; the client's download and
//       upload next to the paced rate;
//   (b) ceiling: the endpoint unpaced; the client's download and upload next
//       to what iperf3 measures over loopback in the same run (skipped, with
//       a line saying so, when iperf3 is not installed);
//   (c) responsiveness: the longest stall of the client's event loop (the UI
//       thread in the app) during each run, seen by a 1 ms timer, the
//       thread's own running time within the longest gap, and the phase the
//       run was in when it happened.
//
//   bench_speed_test [--rates 50,500,2000] [--runs N] [--caller-loop]
//
// --caller-loop keeps each run on the event loop it is measured from instead
// of its own thread, for a comparison in one binary.
//
// Performance figures, not pass/fail: rerun by hand after a build
// (build/dev/bin/bench_speed_test); the engine library sits beside it.

#include "bench_median.h"
#include "engine/korvex_bridge.h"
#include "engine/korvex_ffi.h"
#include "speedtest/speed_test_run.h"
#include "speedtest/speed_test_service.h"
#include "support/memory_preference_store.h"
#include "support/temp_home.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <optional>

namespace {

using namespace std::chrono_literals;

constexpr int kRunLimitMs = 60'000;
constexpr int kIperfSeconds = 8;
constexpr int kIdleSeconds = 10;
constexpr int kIperfLimitMs = 30'000;
const char *const kPaceVariable = "KORVEX_SIM_SPEED_MBPS";

qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The longest gap between ticks of a 1 ms timer, beyond the 1 ms itself, and
// how much of the longest gap the thread spent running. On a loaded machine
// the two differ: the rest of a gap is time the scheduler gave to others.
class StallWatch : public QObject
{
public:
    StallWatch()
    {
        _timer.setTimerType(Qt::PreciseTimer);
        connect(&_timer, &QTimer::timeout, this, &StallWatch::_tick);
        _clock.start();
        _cpuAtTick = threadCpuNs();
        _timer.start(1);
    }

    double longestStallMs() const { return std::max<qint64>(0, _longestNs - 1'000'000) / 1e6; }
    double longestBusyMs() const { return _longestBusyNs / 1e6; }
    // Where the run was when the longest gap ended.
    QString longestPhase() const { return _longestPhase; }

    void setPhase(SpeedTestPhase phase) { _phase = phase; }

private:
    void _tick()
    {
        const qint64 gap = _clock.nsecsElapsed();
        const qint64 cpu = threadCpuNs();
        _clock.restart();
        if (gap > _longestNs) {
            _longestNs = gap;
            _longestPhase = speedTestPhaseName(_phase);
        }
        _longestBusyNs = std::max(_longestBusyNs, cpu - _cpuAtTick);
        _cpuAtTick = cpu;
    }

    QTimer _timer;
    QElapsedTimer _clock;
    qint64 _longestNs = 0;
    qint64 _longestBusyNs = 0;
    qint64 _cpuAtTick = 0;
    SpeedTestPhase _phase = SpeedTestPhase::idle;
    QString _longestPhase = QStringLiteral("start");
};

struct Measured
{
    SpeedTestSample sample;
    double stallMs = 0;
    double busyMs = 0;
    QString stallPhase;
};

std::optional<Measured> measure(SpeedTestService &service, const QString &listen)
{
    std::optional<SpeedTestResult> result;
    StallWatch watch;
    SpeedTestRun *run = service.run(listen, QStringLiteral("bench"), QStringLiteral("127.0.0.1"),
                                    [&](const SpeedTestResult &r) { result = r; });
    QEventLoop loop;
    QObject::connect(run, &SpeedTestRun::progress, &loop,
                     [&](const SpeedTestProgress &event) { watch.setPhase(event.phase); });
    QObject::connect(run, &SpeedTestRun::closed, &loop, &QEventLoop::quit);
    QTimer::singleShot(kRunLimitMs, &loop, &QEventLoop::quit);
    loop.exec();
    if (!result)
        return std::nullopt;
    return Measured{result->sample, watch.longestStallMs(), watch.longestBusyMs(), watch.longestPhase()};
}

void idleFloor(int seconds)
{
    StallWatch watch;
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    std::printf("(0) the event loop alone for %d s: longest stall %.1f ms (busy %.1f ms)\n", seconds,
                watch.longestStallMs(), watch.longestBusyMs());
}

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// One iperf3 test over loopback, in Mbit/s; `reverse` measures the server
// sending (the client's download).
std::optional<double> iperfMbps(const QString &iperf, bool reverse)
{
    const QString port = QString::number(freePort());
    QProcess server;
    server.start(iperf, {QStringLiteral("-s"), QStringLiteral("-1"), QStringLiteral("-B"),
                         QStringLiteral("127.0.0.1"), QStringLiteral("-p"), port});
    if (!server.waitForStarted())
        return std::nullopt;
    QStringList args{QStringLiteral("-c"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"), port,
                     QStringLiteral("-t"), QString::number(kIperfSeconds), QStringLiteral("-J")};
    if (reverse)
        args << QStringLiteral("-R");
    // The server says when it listens.
    QByteArray banner;
    while (!banner.contains("listening") && server.waitForReadyRead(kIperfLimitMs))
        banner += server.readAllStandardOutput();
    QProcess client;
    client.start(iperf, args);
    client.waitForFinished(kIperfLimitMs);
    server.waitForFinished(kIperfLimitMs);
    const QByteArray output = client.readAllStandardOutput();
    const QJsonObject report = QJsonDocument::fromJson(output).object();
    const double bps = report[QStringLiteral("end")][QStringLiteral("sum_received")][QStringLiteral("bits_per_second")].toDouble();
    if (bps <= 0) {
        std::printf("  iperf3 %s: %s\n", reverse ? "-R" : "", output.left(300).constData());
        return std::nullopt;
    }
    return bps / 1e6;
}

double deviationPercent(double measured, double expected)
{
    return (measured - expected) / expected * 100;
}

void printAccuracy(double rate, const Measured &m)
{
    std::printf("  paced %7.0f Mbit/s: download %8.1f (%+5.2f %%)  upload %8.1f (%+5.2f %%)"
                "  latency %.2f ms  longest stall %.1f ms (busy %.1f ms, %s)\n",
                rate, m.sample.downloadMbps, deviationPercent(m.sample.downloadMbps, rate),
                m.sample.uploadMbps, deviationPercent(m.sample.uploadMbps, rate), m.sample.latencyMs,
                m.stallMs, m.busyMs, qPrintable(m.stallPhase));
}

int accuracy(SpeedTestService &service, const QString &listen, const QList<double> &rates, int runs)
{
    std::printf("(a) accuracy through engine-sim's paced endpoint (%d run(s) each)\n", runs);
    int failures = 0;
    for (double rate : rates) {
        qputenv(kPaceVariable, QByteArray::number(rate));
        for (int i = 0; i < runs; ++i) {
            const auto m = measure(service, listen);
            if (!m || m->sample.error) {
                std::printf("  paced %7.0f Mbit/s: run failed: %s\n", rate,
                            m ? qPrintable(*m->sample.error) : "no result");
                ++failures;
                continue;
            }
            printAccuracy(rate, *m);
        }
    }
    return failures;
}

// The client and iperf3 in turn, as many times each, and the ratio of their
// medians: on a shared loopback either swings by a quarter from one run to
// the next, and one iperf3 run beside the best client run compared two
// draws of luck.
int ceiling(SpeedTestService &service, const QString &listen, int runs)
{
    std::printf("(b) ceiling: unpaced endpoint over loopback, next to iperf3 (in turn, %d run(s) each)\n", runs);
    qputenv(kPaceVariable, "unpaced");
    const QString iperf = QStandardPaths::findExecutable(QStringLiteral("iperf3"));
    if (iperf.isEmpty())
        std::printf("  iperf3 not installed (Debian package iperf3): comparison skipped\n");
    std::vector<double> clientDown, clientUp, iperfDown, iperfUp;
    for (int i = 0; i < runs; ++i) {
        const auto m = measure(service, listen);
        if (!m || m->sample.error) {
            std::printf("  client run failed: %s\n", m ? qPrintable(*m->sample.error) : "no result");
            return 1;
        }
        std::printf("  client: download %8.1f Mbit/s  upload %8.1f Mbit/s  longest stall %.1f ms (busy %.1f ms, %s)\n",
                    m->sample.downloadMbps, m->sample.uploadMbps, m->stallMs, m->busyMs, qPrintable(m->stallPhase));
        clientDown.push_back(m->sample.downloadMbps);
        clientUp.push_back(m->sample.uploadMbps);
        if (iperf.isEmpty())
            continue;
        const auto down = iperfMbps(iperf, true);
        const auto up = iperfMbps(iperf, false);
        if (!down || !up) {
            std::printf("  iperf3 gave no figure: comparison skipped\n");
            return 0;
        }
        std::printf("  iperf3: download %8.1f Mbit/s  upload %8.1f Mbit/s\n", *down, *up);
        iperfDown.push_back(*down);
        iperfUp.push_back(*up);
    }
    if (iperfDown.empty())
        return 0;
    std::printf("  medians: client download %.1f, upload %.1f; iperf3 download %.1f, upload %.1f Mbit/s\n",
                median(clientDown), median(clientUp), median(iperfDown), median(iperfUp));
    std::printf("  ratio of the medians client/iperf3: download %.3f  upload %.3f\n",
                median(clientDown) / median(iperfDown), median(clientUp) / median(iperfUp));
    return 0;
}

QList<double> parseRates(const QString &text)
{
    QList<double> rates;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (const double rate = part.toDouble(); rate > 0)
            rates.append(rate);
    return rates;
}

std::optional<QString> startListener(KorvexBridge &bridge)
{
    TunnelConfig config;
    config.server = QStringLiteral("127.0.0.1:9");
    config.listen = QStringLiteral("127.0.0.1:0");
    const std::optional<QString> error = QCoro::waitFor(bridge.startTunnel(config));
    if (error) {
        std::printf("engine-sim did not start: %s\n", qPrintable(*error));
        return std::nullopt;
    }
    return bridge.getListenAddr();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption ratesOption(QStringLiteral("rates"), QStringLiteral("Paced rates, Mbit/s."),
                                         QStringLiteral("list"), QStringLiteral("50,500,2000"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Runs per setting."),
                                        QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption callerLoopOption(QStringLiteral("caller-loop"),
                                              QStringLiteral("Measure on the event loop, not a thread of its own."));
    parser.addOptions({ratesOption, runsOption, callerLoopOption});
    parser.addHelpOption();
    parser.process(app);
    const int runs = std::max(1, parser.value(runsOption).toInt());

    TempHome home; // the engine's log and the stored history stay out of the user's files
    KorvexFFI ffi;
    ffi.init();
    KorvexBridge bridge(ffi);
    const std::optional<QString> listen = startListener(bridge);
    if (!listen || listen->isEmpty())
        return 1;
    MemoryPreferenceStore preferences;
    SpeedTestTiming timing;
    timing.ownThread = !parser.isSet(callerLoopOption);
    SpeedTestService service(bridge, preferences, timing);
    std::printf("runs measure on %s\n", timing.ownThread ? "a thread of their own" : "the event loop");

    idleFloor(kIdleSeconds);
    int failures = accuracy(service, *listen, parseRates(parser.value(ratesOption)), runs);
    failures += ceiling(service, *listen, runs);
    QCoro::waitFor(bridge.stopTunnel());
    return failures == 0 ? 0 : 1;
}
