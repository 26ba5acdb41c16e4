// Process start to first frame, and resident memory at idle on the first
// screen, over several runs of the real client.
//
//   bench_startup <client> [runs] [idle-seconds]
//
// Run it on a display (tools/bench.sh provides a virtual one when needed).

#include <QCoreApplication>
#include <QDir>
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

// One throw-away home for all runs: the first run pays for the font cache
// and the like, as a user's very first start does, and is reported apart.
std::optional<Sample> runOnce(const QString &client, const QString &home, int idleSeconds)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The folders must exist: the GL driver keeps its shader cache there and
    // silently recompiles every shader on every start when it cannot.
    for (const char *var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
        const QString dir = home + QLatin1Char('/') + QString::fromLatin1(var);
        QDir().mkpath(dir);
        env.insert(QString::fromLatin1(var), dir);
    }
    // A runtime folder of its own, or each run would hand over to a client
    // already running for this user and end at once.
    const QString runtime = home + QStringLiteral("/XDG_RUNTIME_DIR");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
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

    QTemporaryDir home;
    std::vector<double> frames, rss;
    for (int i = 0; i <= runs; ++i) {
        const auto sample = runOnce(args[1], home.path(), idle);
        if (!sample) {
            std::fprintf(stderr, "run %d: the client showed no first frame\n", i);
            return 1;
        }
        std::printf("%s %d: first frame %.0f ms, idle RSS %.1f MiB\n",
                    i == 0 ? "cold run (not counted)" : "run", i, sample->firstFrameMs,
                    sample->rssMiB);
        if (i == 0)
            continue;
        frames.push_back(sample->firstFrameMs);
        rss.push_back(sample->rssMiB);
    }
    std::printf("median over %d runs: process start to first frame %.0f ms; "
                "resident memory at idle on the first screen %.1f MiB\n",
                runs, median(frames), median(rss));
    return 0;
}
