// Opening the log screen on engine logs of 1 MB, 100 MB and 1 GB: the time
// from creating the page to the first frame that shows its lines, and the
// longest stall of the UI thread's event loop meanwhile (a 1 ms timer
// measuring its own lateness, page creation included). Each size is opened
// several times on a fresh page; median and worst are reported. Needs a
// display (tools/bench.sh runs it under Xvfb). The logs are written into a
// temporary folder, a block of lines repeated, and deleted at the end.
// The stall is split into creating the page and what follows (the window's
// first frames, the read on its worker, the lines laid out), and a refresh
// on the page already shown measures the read and the new lines alone.
//
//   bench_log_viewer [runs] [sizes in MB, comma separated]
//
// Performance figures, not pass/fail: rerun by hand after a build.

#include "korvex_qml_modules.h"
#include "bench_median.h"
#include "bench_screen_host.h"
#include "../tests/qml/screen_rig.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int defaultRuns = 5;

// The longest gap between ticks of a 1 ms timer, beyond the 1 ms itself.
class StallWatch : public QObject
{
public:
    StallWatch()
    {
        _timer.setTimerType(Qt::PreciseTimer);
        connect(&_timer, &QTimer::timeout, this, [this] {
            _longestNs = std::max(_longestNs, _clock.nsecsElapsed());
            _clock.restart();
        });
        _clock.start();
        _timer.start(1);
    }

    void restart()
    {
        _longestNs = 0;
        _clock.restart();
    }

    // Counts a gap still open (the page being created right now).
    double longestStallMs() const
    {
        return std::max<qint64>(0, std::max(_longestNs, _clock.nsecsElapsed()) - 1'000'000) / 1e6;
    }

private:
    QTimer _timer;
    QElapsedTimer _clock;
    qint64 _longestNs = 0;
};

// Lines as the engine writes them: a timestamp, its tag, then the message.
QByteArray logBlock()
{
    static const char *const messages[] = {
        "tunnel: handshake with 185.22.14.7:443 completed in 84 ms",
        "socks: accepted 127.0.0.1:53122 -> api.example.net:443",
        "dns: resolved cdn.example.org to 2 addresses via tunnel",
        "stats: rx 18342211 tx 2204981 bytes, 37 open connections",
        "socks: closed 127.0.0.1:53122 after 12.4 s (rx 88213, tx 9012)",
        "routing: rule 14 (domain suffix .example.com) -> proxy",
        "keepalive: sent, rtt 41 ms",
        "warning: upstream 185.22.14.7:443 slow to answer (1200 ms), still waiting",
    };
    QByteArray block;
    for (int i = 0; i < 4096; ++i) {
        const int ms = i * 37;
        block += QByteArray("2026-12-16T03:") + QByteArray::number(10 + (ms / 60000) % 50).rightJustified(2, '0')
               + ':' + QByteArray::number((ms / 1000) % 60).rightJustified(2, '0') + '.'
               + QByteArray::number(ms % 1000).rightJustified(3, '0') + "Z [korvex-engine] "
               + messages[i % std::size(messages)] + '\n';
    }
    return block;
}

bool writeLog(const QString &path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray block = logBlock();
    qint64 written = 0;
    while (written < bytes) {
        const qint64 chunk = std::min<qint64>(block.size(), bytes - written);
        if (file.write(block.constData(), chunk) != chunk)
            return false;
        written += chunk;
    }
    // A whole last line, as a real log ends.
    return file.write("\n", 1) == 1 && file.flush();
}

struct Opening
{
    double firstLinesMs = 0;
    double stallMs = 0;
    // Creating the window and the page, before any read: one piece of work
    // on the UI thread, the same whatever the log's size.
    double createMs = 0;
    // The longest stall once the page exists: the read, then the lines laid
    // out and drawn.
    double stallAfterCreateMs = 0;
    // Refresh on the page already shown: the read and the new lines alone,
    // without the window's first frames.
    double refreshStallMs = 0;
};

std::optional<Opening> open(QQmlEngine &engine)
{
    StallWatch watch;
    QTest::qWait(50); // the watch settles on an idle loop first
    QElapsedTimer clock;
    clock.start();
    QQmlComponent component(&engine);
    component.setData(BenchScreenHost::windowQml("import Korvex.Support\n", "LogScreen"), QUrl());
    std::unique_ptr<QObject> root(component.create());
    const double createMs = double(clock.nsecsElapsed()) / 1e6;
    const double creationStallMs = watch.longestStallMs();
    watch.restart();
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window) {
        std::fprintf(stderr, "bench: %s\n", qPrintable(component.errorString()));
        return std::nullopt;
    }
    auto *text = window->findChild<QQuickItem *>(QStringLiteral("logsText"));
    if (!text)
        return std::nullopt;
    double shownAt = -1;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (shownAt < 0 && !text->property("text").toString().isEmpty())
            shownAt = double(clock.nsecsElapsed()) / 1e6;
    });
    if (!QTest::qWaitFor([&] { return shownAt >= 0; }, 120000))
        return std::nullopt;
    const double afterCreate = watch.longestStallMs();

    QObject *viewer = window->findChild<QQuickItem *>(QStringLiteral("logScreen"))->property("viewer").value<QObject *>();
    watch.restart();
    int framesAfter = -1;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (framesAfter >= 0 && !viewer->property("loading").toBool())
            ++framesAfter;
    });
    QMetaObject::invokeMethod(viewer, "reload");
    framesAfter = 0;
    window->update();
    if (!QTest::qWaitFor([&] { return framesAfter > 0; }, 120000))
        return std::nullopt;
    return Opening{shownAt, std::max(creationStallMs, afterCreate), createMs, afterCreate, watch.longestStallMs()};
}

} // namespace

int main(int argc, char **argv)
{
    // The log lives in the state folder the screen reads by default.
    QTemporaryDir state;
    if (!state.isValid() || !QDir(state.path()).mkpath(QStringLiteral("korvex")))
        return 1;
    qputenv("XDG_STATE_HOME", state.path().toUtf8());
    const QString logPath = state.path() + QStringLiteral("/korvex/korvex.log");
    // Frames are produced on this thread, so the watch sees all their work.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    BenchScreenHost::loadFonts();
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : defaultRuns;
    std::vector<qint64> sizesMb{1, 100, 1024};
    if (argc > 2) {
        sizesMb.clear();
        for (const QString &size : QString::fromLocal8Bit(argv[2]).split(QLatin1Char(',')))
            sizesMb.push_back(std::max(1, size.toInt()));
    }

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The app's services behind the screens (theme, catalog), as the screen tests have them.
    ScreenRig rig;
    rig.attach(engine);
    // One unmeasured opening: the engine compiles the page's types once.
    if (!writeLog(logPath, 64 * 1024) || !open(engine)) {
        std::fprintf(stderr, "bench: the log screen did not open\n");
        return 1;
    }
    for (const qint64 mb : sizesMb) {
        if (!writeLog(logPath, mb * 1024 * 1024)) {
            std::fprintf(stderr, "bench: could not write a %lld MB log\n", (long long) mb);
            return 1;
        }
        std::vector<double> firstLines;
        std::vector<double> stalls;
        std::vector<double> creations;
        std::vector<double> laterStalls;
        std::vector<double> refreshStalls;
        for (int run = 0; run < runs; ++run) {
            const auto opening = open(engine);
            if (!opening) {
                std::fprintf(stderr, "bench: the %lld MB log did not show\n", (long long) mb);
                return 1;
            }
            firstLines.push_back(opening->firstLinesMs);
            stalls.push_back(opening->stallMs);
            creations.push_back(opening->createMs);
            laterStalls.push_back(opening->stallAfterCreateMs);
            refreshStalls.push_back(opening->refreshStallMs);
        }
        std::printf("bench: %lld MB log, %d runs: first lines median %.1f ms, worst %.1f ms; "
                    "longest event-loop stall median %.1f ms, worst %.1f ms\n",
                    (long long) mb, runs, median(firstLines), *std::max_element(firstLines.begin(), firstLines.end()),
                    median(stalls), *std::max_element(stalls.begin(), stalls.end()));
        std::printf("bench:   of which creating the page median %.1f ms, worst %.1f ms; "
                    "longest stall after it median %.1f ms, worst %.1f ms\n",
                    median(creations), *std::max_element(creations.begin(), creations.end()), median(laterStalls),
                    *std::max_element(laterStalls.begin(), laterStalls.end()));
        std::printf("bench:   refresh on the shown page: longest stall median %.1f ms, worst %.1f ms\n",
                    median(refreshStalls), *std::max_element(refreshStalls.begin(), refreshStalls.end()));
        std::fflush(stdout);
        QFile::remove(logPath);
    }
    return 0;
}
