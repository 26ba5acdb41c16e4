/*
 * Drives the speed test controller through its public calls and checks what a screen would read
 * from it: state, labels, leaderboard and history. A Screen wires the controller to a tunnel on a
 * fake engine, whose listen address is the scripted proxy, which in turn hands its connections to
 * the scripted endpoint. Everything shares one thread, so a test starts a run and then turns the
 * loop with waitFor until the state it wants appears. Scripts are changed between servers from
 * inside the controller's own signals.
 */
#include "scripted_endpoint.h"
#include "scripted_socks_server.h"

#include "engine/korvex_bridge.h"
#include "speedtest/speed_test_controller.h"
#include "speedtest/speed_test_service.h"
#include "support/await_task.h"
#include "support/fake_engine.h"
#include "support/memory_data_protection.h"
#include "support/memory_preference_store.h"
#include "support/test_class.h"
#include "tunnel/tunnel_provider.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Only there so that a fault cannot hang the test; no case comes near it.
constexpr int kLimitMs = 60'000;

// Declared ahead of its definition because Screen::runIntoTheDownload calls it.
bool waitFor(const std::function<bool()> &done);

// The screen's state over a real tunnel model on a fake engine whose SOCKS5
// listener is the scripted server, and the service on a fake clock that the
// endpoint moves, with the run on the test's loop.
struct Screen
{
    Screen()
        : endpoint(clock)
    {
        SpeedTestTiming timing;
        timing.clock = &clock;
        timing.pingGap = 0ms;
        timing.ownThread = false;
        service = std::make_unique<SpeedTestService>(bridge, prefs, timing);
        socks.onConnected = [this](QTcpSocket *socket, quint16 port) { endpoint.serve(socket, port); };
        // This answer is what leads the run to the scripted proxy: the address includes the port
        // the system picked when `socks` began to listen.
        engine.answer(QStringLiteral("getListenAddr"), socks.listen());
        endpoint.script.download = ScriptedEndpoint::Download::chunksThenClose;
        endpoint.script.chunkCount = 30; // 1 Mbit/s
    }

    void addServers(const QStringList &servers)
    {
        for (const QString &server : servers) {
            TunnelConfig config;
            config.server = server;
            // Awaited one at a time, so the adds cannot overlap and the servers are saved in the
            // order given, which the ranking test relies on when it expects index 2 for the last
            // one.
            awaitTask(tunnel.addConfig(config).task());
        }
    }

    void connectTunnel() { awaitTask(tunnel.connect().task()); }

    // One server, connected, its test started and in its download phase.
    bool runIntoTheDownload()
    {
        addServers({QStringLiteral("de1.korvex.net:443")});
        connectTunnel();
        controller().start();
        return waitFor([this] { return controller().phaseName() == QStringLiteral("download"); });
    }

    // Built on first use, so a test can first fill the preferences or add servers and have the
    // controller meet them at construction. The history test depends on this: it stores its record
    // before its first call here.
    SpeedTestController &controller()
    {
        if (!_controller) {
            _controller = std::make_unique<SpeedTestController>(&tunnel, service.get(),
                                                                SpeedTestController::Timing{10ms, 5s});
            // The testers watch the models' change signals for the rest of the test and report an
            // inconsistent insert, removal or index as a test failure, even where no case looks
            // for one.
            _testers.push_back(std::make_unique<QAbstractItemModelTester>(_controller->leaderboard()));
            _testers.push_back(std::make_unique<QAbstractItemModelTester>(_controller->history()));
        }
        return *_controller;
    }


    // The order of the members matters, since they are destroyed in reverse: the testers go before
    // the models they watch, the controller before the tunnel and service it points to, and those
    // before the bridge, the engine and the clock.
    FakeClock clock;
    ScriptedSocksServer socks;
    ScriptedEndpoint endpoint;
    FakeEngine engine;
    KorvexBridge bridge{engine};
    MemoryPreferenceStore prefs;
    MemoryDataProtection protection;
    TunnelProvider tunnel{bridge, prefs, protection};
    std::unique_ptr<SpeedTestService> service;

private:
    std::unique_ptr<SpeedTestController> _controller;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> _testers;
};

// Waits on a plain event loop: QTest::qWaitFor naps between passes, which
// adds up over the hundreds of hops of a run.
bool waitFor(const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(kLimitMs, &loop, &QEventLoop::quit);
    check.start(1);
    loop.exec();
    // Asked once more because the loop also quits at the time limit; the caller then gets false
    // instead of a hang.
    return done();
}

QVariant roleOf(SpeedTestResultListModel *model, int row, SpeedTestResultListModel::Role role)
{
    return model->data(model->index(row), role);
}

} // namespace

class SpeedTestControllerTest : public QObject
{
    Q_OBJECT

private slots:
    void startNeedsAConnectedTunnelAndRunAllTwoServers();
    void allServersRankTheVisitAndStoreOnlySuccesses();
    void stopDuringTheDownloadIsIdleAtOnce();
    void aStoppedRunNeverEndsALaterOne();
    void allServersFollowTheServersThroughASync();
    void historyShowsStoredResultsWithTheirTime();
};

void SpeedTestControllerTest::startNeedsAConnectedTunnelAndRunAllTwoServers()
{
    Screen screen;
    screen.addServers({QStringLiteral("de1.korvex.net:443")});
    SpeedTestController &controller = screen.controller();
    QSignalSpy notices(&controller, &SpeedTestController::notice);

    QVERIFY(!controller.canStart());
    QVERIFY(!controller.canRunAll());
    // A start without a connection has to answer with one notice and leave the controller at rest.
    controller.start();
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().first().toString(), QStringLiteral("speedTestNotConnected"));
    QVERIFY(!controller.running());

    screen.connectTunnel();
    QVERIFY(controller.canStart());
    QVERIFY(!controller.canRunAll()); // one saved configuration
    screen.addServers({QStringLiteral("nl1.korvex.net:443")});
    QVERIFY(controller.canRunAll());
}

void SpeedTestControllerTest::allServersRankTheVisitAndStoreOnlySuccesses()
{
    Screen screen;
    screen.addServers({QStringLiteral("de1.korvex.net:443"), QStringLiteral("nl1.korvex.net:443"),
                       QStringLiteral("fi1.korvex.net:443")});
    screen.connectTunnel();
    SpeedTestController &controller = screen.controller();
    // de1 measures 1 Mbit/s, nl1 fails, fi1 measures 2 Mbit/s.
    QObject::connect(&controller, &SpeedTestController::resultsChanged, [&] {
        // Runs between servers and sets up the next one. After the first result the count is 1, so
        // the greeting is refused and nl1 fails. After the second it is 2, so the greeting is
        // accepted again and chunks of 25,000 bytes per 100 ms give fi1 its 2 Mbit/s.
        const int results = controller.leaderboard()->count();
        screen.socks.greetingReply = results == 1 ? QByteArray("\x05\x02", 2) : QByteArray("\x05\x00", 2);
        screen.endpoint.script.chunkBytes = results >= 1 ? 25'000 : 12'500;
    });
    QStringList labels;
    QObject::connect(&controller, &SpeedTestController::stateChanged, [&] {
        // The signal may come many times for one server, so a label is kept at its first
        // appearance and the list shows the order of the visit.
        const QString label = controller.currentLabel();
        if (!label.isEmpty() && !labels.contains(label))
            labels.append(label);
    });

    controller.runAll();
    QVERIFY(controller.running());
    QCOMPARE(controller.total(), 3);
    QVERIFY(waitFor([&] { return !controller.running(); }));

    QCOMPARE(labels, (QStringList{"de1.korvex.net", "nl1.korvex.net", "fi1.korvex.net"}));
    QCOMPARE(controller.phaseName(), QStringLiteral("done"));
    QCOMPARE(controller.progress(), 1.0);
    // The last server stays selected and connected.
    QCOMPARE(screen.tunnel.activeIndex(), 2);
    QCOMPARE(screen.tunnel.state(), TunnelState::Connected);

    // Ranked by download, not by visit: the servers were tested as de1, nl1, fi1, but fi1 leads
    // with 2.0, de1 follows with 1.0 and the failed nl1 comes last.
    SpeedTestResultListModel *board = controller.leaderboard();
    QCOMPARE(board->count(), 3);
    QCOMPARE(roleOf(board, 0, SpeedTestResultListModel::TitleRole).toString(), QStringLiteral("fi1.korvex.net"));
    QCOMPARE(roleOf(board, 0, SpeedTestResultListModel::DownloadRole).toDouble(), 2.0);
    QCOMPARE(roleOf(board, 0, SpeedTestResultListModel::RankRole).toInt(), 1);
    QCOMPARE(roleOf(board, 1, SpeedTestResultListModel::TitleRole).toString(), QStringLiteral("de1.korvex.net"));
    QCOMPARE(roleOf(board, 2, SpeedTestResultListModel::TitleRole).toString(), QStringLiteral("nl1.korvex.net"));
    QVERIFY(roleOf(board, 2, SpeedTestResultListModel::FailedRole).toBool());
    QCOMPARE(roleOf(board, 2, SpeedTestResultListModel::ErrorRole).toString(),
             QStringLiteral("SOCKS5 no-auth not accepted"));
    QCOMPARE(controller.latestDownload(), 2.0);

    SpeedTestResultListModel *history = controller.history();
    // Three tests ran and two are stored: the failure stays on the leaderboard alone. The history
    // is newest first, so fi1 precedes de1.
    QCOMPARE(history->count(), 2);
    QCOMPARE(roleOf(history, 0, SpeedTestResultListModel::TitleRole).toString(), QStringLiteral("fi1.korvex.net"));
    QCOMPARE(roleOf(history, 1, SpeedTestResultListModel::TitleRole).toString(), QStringLiteral("de1.korvex.net"));
}

void SpeedTestControllerTest::stopDuringTheDownloadIsIdleAtOnce()
{
    Screen screen;
    SpeedTestController &controller = screen.controller();
    QVERIFY(screen.runIntoTheDownload());
    QCOMPARE(controller.chipStates(), (QStringList{"done", "active", "idle"}));
    controller.stop();

    // No loop turn lies between stop() and these checks, so the reset has to happen within the
    // call itself and cannot wait for the run to wind down.
    QVERIFY(!controller.running());
    QCOMPARE(controller.phaseName(), QStringLiteral("idle"));
    QCOMPARE(controller.index(), 0);
    QCOMPARE(controller.total(), 0);
    QVERIFY(!controller.hasLatest());
    QCOMPARE(controller.progress(), 0.0);
    QCOMPARE(controller.chipStates(), (QStringList{"idle", "idle", "idle"}));

    // The test under way finishes in the background: its result still arrives.
    QVERIFY(waitFor([&] { return controller.history()->count() == 1; }));
    // The late result fills in the latest figures but must not bring the phase back from idle.
    QVERIFY(controller.hasLatest());
    QCOMPARE(controller.phaseName(), QStringLiteral("idle"));
}

void SpeedTestControllerTest::aStoppedRunNeverEndsALaterOne()
{
    Screen screen;
    SpeedTestController &controller = screen.controller();
    QVERIFY(screen.runIntoTheDownload());
    controller.stop();
    // Started while the stopped run is still under way, so two runs overlap and the end of the
    // first reaches a controller that is already running again.
    controller.start();
    QVERIFY(controller.running());

    // The stopped run ends first, in the background; the new one is "Done"
    // only once its own result is in.
    QVERIFY(waitFor([&] { return !controller.running(); }));
    QCOMPARE(controller.phaseName(), QStringLiteral("done"));
    // Both runs deliver a result. Had the first one's end been taken for the second's, the wait
    // would have returned with a single entry.
    QCOMPARE(controller.leaderboard()->count(), 2);
    QCOMPARE(controller.history()->count(), 2);
}

// The list the run began with is not the list it ends with: a server the
// account no longer delivers is skipped, and each test runs on the server it
// names.
void SpeedTestControllerTest::allServersFollowTheServersThroughASync()
{
    Screen screen;
    const auto config = [](const QString &server) {
        TunnelConfig managed;
        managed.server = server;
        return managed;
    };
    const QString de = QStringLiteral("de1.korvex.net:443");
    const QString nl = QStringLiteral("nl1.korvex.net:443");
    const QString fi = QStringLiteral("fi1.korvex.net:443");
    awaitTask(screen.tunnel.syncManagedConfigs({config(de), config(nl), config(fi)}).task());
    screen.connectTunnel();
    SpeedTestController &controller = screen.controller();

    controller.runAll();
    QVERIFY(controller.running());
    // Dropping nl1 in mid-run moves fi1 from index 2 to index 1. A run that kept the old positions
    // would miss fi1 or test a server under the wrong name.
    awaitTask(screen.tunnel.syncManagedConfigs({config(de), config(fi)}).task());
    QVERIFY(waitFor([&] { return !controller.running(); }));

    QStringList started;
    // The engine's calls show which servers the tunnel really went to, while the leaderboard shows
    // only what the results were called. Two starts are expected: de1 from connectTunnel, which
    // the run can use as it stands, and fi1 when the run moves on.
    for (const FakeEngine::Call &call : screen.engine.calls()) {
        if (call.exportName == QStringLiteral("startTunnel"))
            started << TunnelConfig::fromMap(nlohmann::ordered_json::parse(call.args.first().toStdString())).server;
    }
    QCOMPARE(started, (QStringList{de, fi}));
    QStringList tested;
    for (int row = 0; row < controller.leaderboard()->count(); ++row)
        tested << roleOf(controller.leaderboard(), row, SpeedTestResultListModel::TitleRole).toString();
    // Both servers measure the same speed, so their rank says nothing here and sorting takes it
    // out of the comparison.
    tested.sort();
    QCOMPARE(tested, (QStringList{"de1.korvex.net", "fi1.korvex.net"}));
    QCOMPARE(screen.tunnel.activeServer(), fi);
}

void SpeedTestControllerTest::historyShowsStoredResultsWithTheirTime()
{
    Screen screen;
    screen.prefs.setText(SpeedTestService::historyKey,
                         QStringLiteral(R"([{"timestamp":"2025-03-01T09:05:00","server_label":"",)"
                                        R"("server_address":"de1.korvex.net:443"}])"));
    SpeedTestController &controller = screen.controller();
    // Checked without turning the loop: the stored history has to be in place as soon as the
    // controller exists.
    QVERIFY(!controller.historyLoading());
    SpeedTestResultListModel *history = controller.history();
    QCOMPARE(history->count(), 1);
    QCOMPARE(roleOf(history, 0, SpeedTestResultListModel::TitleRole).toString(),
             QStringLiteral("de1.korvex.net:443"));
    QCOMPARE(roleOf(history, 0, SpeedTestResultListModel::WhenRole).toString(), QStringLiteral("2025-03-01 09:05"));
    // The record has no sample, which reads as zero figures and does not get it rejected.
    QCOMPARE(roleOf(history, 0, SpeedTestResultListModel::DownloadRole).toDouble(), 0.0);

    // Clearing has to reach the stored key as well as the model, or the entries would be back at
    // the next load.
    controller.clearHistory();
    QCOMPARE(history->count(), 0);
    QVERIFY(!screen.prefs.contains(SpeedTestService::historyKey));
}

KORVEX_TEST_GUILESS_MAIN(SpeedTestControllerTest)

#include "test_speed_test_controller.moc"
