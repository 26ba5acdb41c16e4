// Process start to first frame, and resident memory at idle on the first
// screen, over several runs of the real client.
//
//   bench_startup <client> [runs] [idle-seconds]
//
// Run it on a display (tools/bench.sh provides a virtual one when needed).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

constexpr int defaultRuns = 7;
constexpr int defaultIdleSeconds = 3;
constexpr int startLimitMs = 30000;

struct Sample
{
    double firstFrameMs = 0;
    double rssMiB = 0;
};

double residentMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression rss(QStringLiteral("VmRSS:\\s+(\\d+)\\s+kB"));
    const auto match = rss.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024.0 : 0;
}

std::optional<Sample> runOnce(const QString &client, int idleSeconds)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
        env.insert(QString::fromLatin1(var), home.path() + QLatin1Char('/') + QString::fromLatin1(var));
    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    process.start(client, {});
    if (!process.waitForStarted())
        return std::nullopt;

    QByteArray out;
    while (!out.contains("[korvex] first frame after ")) {
        if (!process.waitForReadyRead(int(std::max<qint64>(1, startLimitMs - clock.elapsed()))))
            return std::nullopt;
        out += process.readAllStandardOutput();
    }
    Sample sample;
    sample.firstFrameMs = double(clock.nsecsElapsed()) / 1e6;
    QThread::sleep(idleSeconds);
    sample.rssMiB = residentMiB(process.processId());
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
    return sample;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_startup <client> [runs] [idle-seconds]\n");
        return 2;
    }
    const int runs = args.size() > 2 ? args[2].toInt() : defaultRuns;
    const int idle = args.size() > 3 ? args[3].toInt() : defaultIdleSeconds;

    std::vector<double> frames, rss;
    for (int i = 0; i < runs; ++i) {
        const auto sample = runOnce(args[1], idle);
        if (!sample) {
            std::fprintf(stderr, "run %d: the client showed no first frame\n", i + 1);
            return 1;
        }
        std::printf("run %d: first frame %.0f ms, idle RSS %.1f MiB\n", i + 1, sample->firstFrameMs,
                    sample->rssMiB);
        frames.push_back(sample->firstFrameMs);
        rss.push_back(sample->rssMiB);
    }
    std::printf("median over %d runs: process start to first frame %.0f ms; "
                "resident memory at idle on the first screen %.1f MiB\n",
                runs, median(frames), median(rss));
    return 0;
}
