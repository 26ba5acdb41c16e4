/*
 * Takes TunnelProvider through its connection life cycle against a scripted engine: start,
 * refusal, time-out, stop, toggle and auto-connect. Each test builds a TunnelRig, which owns the
 * provider and the fakes around it and records the sequence of states. Operations are normally run
 * to their end with rig.run; where order matters, an engine call is held, other calls are slipped
 * in, and the held call is then released. Much of the checking is about which attempt a late
 * engine answer belongs to, seen through the states, the last error and the number of engine
 * calls.
 */
#include "support/test_class.h"
#include "tunnel_rig.h"

#include "util/log.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

// Export names under which the fake engine counts, holds and answers calls. A connect uses one of
// the first two, depending on the desktop VPN setting.
const QString startTunnel = QStringLiteral("startTunnel");
const QString startDesktopVPN = QStringLiteral("startDesktopVPN");
const QString stopTunnel = QStringLiteral("stopTunnel");

using States = QList<TunnelState::Value>;

// Parses the first argument of the latest call to the given export. If there was no such call the
// result is a null JSON value, and text that is not JSON makes the parser throw, which fails the
// test.
nlohmann::json startRequest(const FakeEngine &engine, const QString &exportName)
{
    const std::optional<FakeEngine::Call> call = engine.lastCall(exportName);
    return call ? nlohmann::json::parse(call->args.first().toStdString()) : nlohmann::json();
}

// Builds one statistics answer as the engine would give it. The first two arg calls fill %1 and
// %2, and the last fills %3 and %4 in a single pass. For example (true, "connected", 10, 20) gives
// bytes_up 10, bytes_down 20, connected true and conn_state "connected".
QString statsJson(bool connected, const QString &state, qint64 up, qint64 down)
{
    return QStringLiteral(R"({"bytes_up":%1,"bytes_down":%2,"connected":%3,"conn_state":"%4"})")
        .arg(up)
        .arg(down)
        .arg(connected ? QStringLiteral("true") : QStringLiteral("false"), state);
}

} // namespace

// Lets the enum travel in a QVariant, which the test tables below need for their columns and for
// QFETCH. It has to stand before the first such use.
Q_DECLARE_METATYPE(TunnelState::Value)

class TunnelConnectionTest : public QObject
{
    Q_OBJECT

private slots:
    void connectWithoutSelectionIsAnError();
    void connectStartsWithSettingsAndSplitRules();
    void startModeFollowsDesktopVpnSetting_data();
    void startModeFollowsDesktopVpnSetting();
    void engineRefusalBecomesErrorAndIsReported();
    void connectIgnoredWhileBusy();
    void twoQuickConnectsShareOneStart();
    void disconnectDuringStartWaitsForIt();
    void disconnectOnConnectingNotificationRacesAhead();
    void presenceCheck_data();
    void presenceCheck();
    void selectionGoneDuringPresenceCheck_data();
    void selectionGoneDuringPresenceCheck();
    void startThatNeverReturnsTimesOut_data();
    void startThatNeverReturnsTimesOut();
    void lateSuccessAfterTimeOutIsStopped();
    void lateSuccessLeavesNewerAttemptAlone();
    void statisticsTicksMoveTheState();
    void aStatisticsTickNotifiesOnlyTheStatistics();
    void failingStopEndsInErrorFromWhichTheUserCanConnect();
    void toggleFollowsTheState();
    void autoConnectAtMostOnce_data();
    void autoConnectAtMostOnce();
};

void TunnelConnectionTest::connectWithoutSelectionIsAnError()
{
    TunnelRig rig;
    rig.addServers({QStringLiteral("h1:443")});
    rig.run(rig.tunnel->connect());
    QCOMPARE(rig.tunnel->state(), TunnelState::Connected);

    // The reset must both drop the selection and take the tunnel down: a connect made while still
    // connected would be ignored instead of ending in an error.
    rig.run(rig.tunnel->resetAccountState());
    rig.run(rig.tunnel->connect());
    QCOMPARE(rig.tunnel->state(), TunnelState::Error);
    QCOMPARE(rig.tunnel->lastError(), QStringLiteral("No server selected"));
    // The one start belongs to the first connect. Both exports are summed so that a start in
    // either mode would be noticed.
    QCOMPARE(rig.engine.callCount(startTunnel) + rig.engine.callCount(startDesktopVPN), 1);
}

void TunnelConnectionTest::connectStartsWithSettingsAndSplitRules()
{
    TunnelRig rig;
    // This configuration disagrees with the settings made below on the kill switch, the
    // fingerprint and the split domains, so the request shows which source wins.
    TunnelConfig stale = TunnelRig::config(QStringLiteral("h1:443"));
    stale.killSwitch = true;
    stale.tlsFingerprintOverride = QStringLiteral("stale_fp");
    stale.splitTunnelDomains = {QStringLiteral("config.example")};
    rig.run(rig.tunnel->addConfig(stale));
    rig.run(rig.tunnel->setKillSwitch(false));
    rig.run(rig.tunnel->setDnsUpstream(QStringLiteral("9.9.9.9:53")));
    // An empty override must leave the key out of the request altogether, neither sending an empty
    // text nor falling back to the value in the configuration.
    rig.run(rig.tunnel->setTlsFingerprintOverride(QString()));
    rig.tunnel->setDesktopVpnEnabled(false);
    rig.split->addExcludedDomain(QStringLiteral("bank.example"));

    QSignalSpy notified(rig.tunnel.get(), &TunnelProvider::stateChanged);
    rig.run(rig.tunnel->connect());

    QCOMPARE(rig.states, (States{TunnelState::Connecting, TunnelState::Connected}));
    // Exact equality is possible because the provider takes the time from the rig's clock.
    QCOMPARE(rig.tunnel->connectedSince(), rig.clock.now());
    QVERIFY(rig.tunnel->lastError().isEmpty());
    // A notification need not mean a new state, so only a lower bound is checked here, while the
    // recorded states are compared exactly.
    QVERIFY(notified.count() >= 2);
    const nlohmann::json request = startRequest(rig.engine, startTunnel);
    QVERIFY(request["kill_switch"] == false);
    QVERIFY(request["dns_upstream"] == "9.9.9.9:53");
    QVERIFY(!request.contains("tls_fingerprint_override"));
    QVERIFY(request["split_tunnel_mode"] == "exclude");
    QVERIFY(request["split_tunnel_domains"] == nlohmann::json::array({"bank.example"}));
    QVERIFY(request["split_tunnel_cidrs"] == nlohmann::json::array());
    // The saved configuration keeps its own values.
    QCOMPARE(rig.tunnel->configs().first(), stale);
    // The kill switch is sent once the tunnel is up.
    QCOMPARE(rig.engine.lastCall(QStringLiteral("setKillSwitch"))->args, QStringList{"false"});
}

void TunnelConnectionTest::startModeFollowsDesktopVpnSetting_data()
{
    QTest::addColumn<bool>("desktopVpn");
    QTest::addColumn<QString>("expectedExport");
    QTest::newRow("desktop VPN on") << true << startDesktopVPN;
    QTest::newRow("desktop VPN off") << false << startTunnel;
}

void TunnelConnectionTest::startModeFollowsDesktopVpnSetting()
{
    QFETCH(bool, desktopVpn);
    QFETCH(QString, expectedExport);
    TunnelRig rig;
    rig.addServers({QStringLiteral("h1:443")});
    rig.tunnel->setDesktopVpnEnabled(desktopVpn);
    // Holds in both rows, so this is not a reflection of the setting made just above; the setting
    // shows only in the export that gets called.
    QVERIFY(rig.tunnel->useDesktopVpn());
    QVERIFY(!rig.tunnel->useMobileVpn());
    rig.run(rig.tunnel->connect());
    QCOMPARE(rig.engine.callCount(expectedExport), 1);
    // Together with the check above, this proves that the other export was not called.
    QCOMPARE(rig.engine.callCount(startTunnel) + rig.engine.callCount(startDesktopVPN), 1);
}

void TunnelConnectionTest::engineRefusalBecomesErrorAndIsReported()
{
    TunnelRig rig;
    rig.addServers({QStringLiteral("h1:443")});
    // A start that answers with text has been refused, and the text becomes the error. An empty
    // answer means success.
    rig.engine.answer(startTunnel, QStringLiteral("no_network_permission"));
    QStringList reports;
    rig.tunnel->setOnConnectError([&](const QString &message, const std::optional<QString> &server,
                                      const std::optional<QString> &sni) {
        // Each report adds three entries, with "-" for a missing value, so comparing the whole
        // list also proves that there was exactly one report.
        reports << message << server.value_or(QStringLiteral("-")) << sni.value_or(QStringLiteral("-"));
    });
    Log::Tap tap;
    rig.run(rig.tunnel->connect());
    QCOMPARE(rig.states, (States{TunnelState::Connecting, TunnelState::Error}));
    QCOMPARE(rig.tunnel->lastError(), QStringLiteral("no_network_permission"));
    QCOMPARE(reports, (QStringList{"no_network_permission", "h1:443", "sni.h1"}));
    QVERIFY(tap.contains(QStringLiteral("[tunnel_provider] ERROR: no_network_permission")));
    QVERIFY(!rig.tunnel->connectedSince().isValid());
}

void TunnelConnectionTest::connectIgnoredWhileBusy()
{
    TunnelRig rig;
    rig.addServers({QStringLiteral("h1:443")});
    rig.run(rig.tunnel->connect());
    Log::Tap tap;
    rig.run(rig.tunnel->connect());
    QVERIFY(tap.contains(QStringLiteral("[tunnel_provider] connect ignored — state is TunnelState.connected")));
    // The rig's provider starts in listener mode unless told otherwise, so this is the export to
    // count. The single call comes from the first connect.
    QCOMPARE(rig.engine.callCount(startTunnel), 1);
}

void TunnelConnectionTest::twoQuickConnectsShareOneStart()
{
    TunnelRig rig;
    rig.addServers({QStringLiteral("h1:443")});
    // Keeps the start open so that both connects are pending together. Without it the first could
    // finish early, and the second would merely be ignored as busy.
    rig.engine.holdNext(startTunnel);
    const AsyncOperation first = rig.tunnel->connect();
    const AsyncOperation second = rig.tunnel->connect();
    QVERIFY(eventually([&] { return rig.engine.heldCount(startTunnel) == 1; }));
    QVERIFY(!first.isFinished());
    QVERIFY(!second.isFinished());
    rig.engine.release(startTunnel);
    // Only the second operation is awaited, yet the first must be finished afterwards: both hang
    // on the same engine call.
    rig.run(second);
    QVERIFY(first.isFinished());
    QCOMPARE(rig.engine.callCount(startTunnel), 1);
    QCOMPARE(rig.tunnel->state(), TunnelState::Connected);
}

void TunnelConnectionTest::disconnectDuringStartWaitsForIt()
{
    TunnelRig rig;
    rig.addServers({QStringLiteral("h1:443")});
    rig.engine.holdNext(startTunnel);
    const AsyncOperation connecting = rig.tunnel->connect();
    // The start reaches the engine some time after connect returns. A disconnect made before that
    // would be the different race tested next.
    QVERIFY(eventually([&] { return rig.engine.heldCount(startTunnel) == 1; }));
    const AsyncOperation stopping = rig.tunnel->disconnect();
    // The stop waits for the start: the order of the states below shows it.
    QCOMPARE(rig.tunnel->state(), TunnelState::Connecting);
    rig.engine.release(startTunnel);
    rig.run(stopping);
    QVERIFY(connecting.isFinished());
    QCOMPARE(rig.states, (States{TunnelState::Connecting, TunnelState::Connected,
                                 TunnelState::Disconnecting, TunnelState::Disconnected}));
    // The start was allowed to finish before the stop, so a single stop is enough. When the stop
    // comes first, as in the next test, it takes two.
    QCOMPARE(rig.engine.callCount(stopTunnel), 1);
    QVERIFY(!rig.tunnel->connectedSince().isValid());
    QVERIFY(!rig.tunnel->hasStats());
}

void TunnelConnectionTest::disconnectOnConnectingNotificationRacesAhead()
{
    TunnelRig rig;
    rig.addServers({QStringLiteral("h1:443")});
    std::optional<AsyncOperation> stopping;
    // Runs inside connect, at the moment Connecting is announced and before the engine has been
    // called. The optional keeps the operation and also acts as a guard, so that a repeated
    // notification in the same state does not issue a second disconnect.
    QObject::connect(rig.tunnel.get(), &TunnelProvider::stateChanged, rig.tunnel.get(), [&] {
        if (rig.tunnel->state() == TunnelState::Connecting && !stopping)
            stopping = rig.tunnel->disconnect();
    });
    rig.engine.holdNext(startTunnel);
    Log::Tap tap;
    const AsyncOperation connecting = rig.tunnel->connect();
    // Checked without spinning the event loop: Connecting is announced before connect returns.
    QVERIFY(stopping);
    // This stop completes although the connect is still pending, unlike a stop made once the
    // engine already has the start in hand.
    rig.run(*stopping);
    QCOMPARE(rig.tunnel->state(), TunnelState::Disconnected);
    // The start comes up after the stop: the model honours the stop and
    // takes the late tunnel down as well.
    QVERIFY(eventually([&] { return rig.engine.heldCount(startTunnel) == 1; }));
    rig.engine.release(startTunnel);
    rig.run(connecting);
    QVERIFY(tap.contains(QStringLiteral("[tunnel_provider] connect won — but disconnect raced ahead; honouring it")));
    // One stop comes from the disconnect, the other takes down the tunnel that came up late.
    QVERIFY(eventually([&] { return rig.engine.callCount(stopTunnel) == 2; }));
    QCOMPARE(rig.tunnel->state(), TunnelState::Disconnected);
    // Connected must not appear at all, even though the engine reported success.
    QCOMPARE(rig.states, (States{TunnelState::Connecting, TunnelState::Disconnecting,
                                 TunnelState::Disconnected}));
}

void TunnelConnectionTest::presenceCheck_data()
{
    QTest::addColumn<bool>("required");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("throws");
    QTest::addColumn<TunnelState::Value>("expected");
    // The answer column has no bearing here, because the lock is not asked at all.
    QTest::newRow("not required") << false << false << false << TunnelState::Connected;
    QTest::newRow("passed") << true << true << false << TunnelState::Connected;
    QTest::newRow("cancelled") << true << false << false << TunnelState::Error;
    // The answer is true but the lock throws, so the error can only come from the exception.
    QTest::newRow("check failed") << true << true << true << TunnelState::Error;
}

void TunnelConnectionTest::presenceCheck()
{
    QFETCH(bool, required);
    QFETCH(bool, answer);
    QFETCH(bool, throws);
    QFETCH(TunnelState::Value, expected);
    TunnelRig rig;
    rig.addServers({QStringLiteral("h1:443")});
    FakeConnectLock lock;
    lock.required = required;
    lock.answer = answer;
    lock.throws = throws;
    rig.tunnel->setConnectLock(&lock);
    // The later call replaces the empty reason, and the lock must be given the later text.
    rig.tunnel->setBiometricConnectReason(QString());
    rig.tunnel->setBiometricConnectReason(QStringLiteral("Подтвердите подключение"));
    rig.run(rig.tunnel->connect());

    // Connecting is entered before the question is put, so a refusal goes from Connecting to Error
    // and not straight from the idle state.
    QCOMPARE(rig.states, (States{TunnelState::Connecting, expected}));
    QCOMPARE(lock.asked, required ? 1 : 0);
    if (required)
        QCOMPARE(lock.lastReason, QStringLiteral("Подтвердите подключение"));
    const bool started = rig.engine.callCount(startTunnel) == 1;
    // The engine is reached in exactly the rows that end Connected: a cancelled or failed check
    // ends the attempt before any start. Both of these give the same error text.
    QCOMPARE(started, expected == TunnelState::Connected);
    if (expected == TunnelState::Error)
        QCOMPARE(rig.tunnel->lastError(), QStringLiteral("biometric_required_canceled"));
}

void TunnelConnectionTest::selectionGoneDuringPresenceCheck_data()
{
    QTest::addColumn<bool>("signOut");
    QTest::newRow("signed out while asked") << true;
    QTest::newRow("a sync delivered no servers") << false;
}

void TunnelConnectionTest::selectionGoneDuringPresenceCheck()
{
    QFETCH(bool, signOut);
    TunnelRig rig;
    // Uses a sync to deliver the server, so that the second row can take it away again by the same
    // route.
    rig.run(rig.tunnel->syncManagedConfigs({TunnelRig::config(QStringLiteral("h1:443"))}));
    QVERIFY(rig.tunnel->hasSelection());
    FakeConnectLock lock;
    // Runs while the lock is asking, after connect began with a valid selection but before the
    // engine start. The provider therefore has to look at the selection again once the answer is
    // in, or it would start with a server that is gone.
    lock.whileAsking = [&] {
        // The operation is begun but not awaited, as this callback runs inside the connect that is
        // still pending.
        const AsyncOperation emptied =
            signOut ? rig.tunnel->resetAccountState() : rig.tunnel->syncManagedConfigs({});
        Q_UNUSED(emptied)
    };
    rig.tunnel->setConnectLock(&lock);
    rig.run(rig.tunnel->connect());

    QCOMPARE(lock.asked, 1);
    QCOMPARE(rig.states, (States{TunnelState::Connecting, TunnelState::Error}));
    QCOMPARE(rig.tunnel->lastError(), QStringLiteral("No server selected"));
    QCOMPARE(rig.engine.callCount(startTunnel) + rig.engine.callCount(startDesktopVPN), 0);
}

void TunnelConnectionTest::startThatNeverReturnsTimesOut_data()
{
    QTest::addColumn<bool>("desktopVpn");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("text");
    QTest::newRow("listener mode") << false << startTunnel
                                   << QStringLiteral("TIMEOUT: startTunnel did not return in 20s");
    QTest::newRow("desktop VPN") << true << startDesktopVPN
                                 << QStringLiteral("TIMEOUT: startDesktopVPN did not return in 20s");
}

void TunnelConnectionTest::startThatNeverReturnsTimesOut()
{
    QFETCH(bool, desktopVpn);
    QFETCH(QString, held);
    QFETCH(QString, text);
    TunnelProvider::Timing timing = TunnelRig::quickTiming();
    // Shortens the wait for the test. The expected text still says 20s, since its wording does not
    // follow the limit in force.
    timing.startLimit = 50ms;
    TunnelRig rig(timing);
    rig.addServers({QStringLiteral("h1:443")});
    rig.tunnel->setDesktopVpnEnabled(desktopVpn);
    QStringList reported;
    rig.tunnel->setOnConnectError(
        [&](const QString &message, const auto &, const auto &) { reported << message; });
    rig.engine.holdNext(held);
    rig.run(rig.tunnel->connect());
    QCOMPARE(rig.tunnel->state(), TunnelState::Error);
    QCOMPARE(rig.tunnel->lastError(), text);
    QCOMPARE(reported, QStringList{text});
    // The start is still running; a failure that ends it later changes nothing.
    rig.engine.release(held, QStringLiteral("start cancelled"));
    QVERIFY(eventually([&] { return rig.engine.heldCount(held) == 0; }));
    // Nothing is expected to happen, so there is no signal to wait for. The short pause gives a
    // wrong reaction time to show itself.
    QTest::qWait(20);
    QCOMPARE(rig.tunnel->state(), TunnelState::Error);
    QCOMPARE(rig.tunnel->lastError(), text);
    // A start that failed late leaves no tunnel to take down, unlike the late success in the next
    // test.
    QCOMPARE(rig.engine.callCount(stopTunnel), 0);
}

void TunnelConnectionTest::lateSuccessAfterTimeOutIsStopped()
{
    TunnelProvider::Timing timing = TunnelRig::quickTiming();
    timing.startLimit = 50ms;
    TunnelRig rig(timing);
    rig.addServers({QStringLiteral("h1:443")});
    rig.engine.holdNext(startTunnel);
    rig.run(rig.tunnel->connect());
    QCOMPARE(rig.tunnel->state(), TunnelState::Error);

    Log::Tap tap;
    // An empty answer is a success, here arriving after the provider has already given up on the
    // attempt.
    rig.engine.release(startTunnel, QString());
    QVERIFY(eventually([&] { return rig.engine.callCount(stopTunnel) == 1; }));
    QVERIFY(tap.contains(QStringLiteral("succeeded after its time-out")));
    // The clean-up stop leaves the outcome alone: the user still sees the time-out and not a plain
    // disconnect.
    QCOMPARE(rig.tunnel->state(), TunnelState::Error);
    QVERIFY(rig.tunnel->lastError().startsWith(QStringLiteral("TIMEOUT:")));
}

void TunnelConnectionTest::lateSuccessLeavesNewerAttemptAlone()
{
    TunnelProvider::Timing timing = TunnelRig::quickTiming();
    timing.startLimit = 50ms;
    TunnelRig rig(timing);
    rig.addServers({QStringLiteral("h1:443")});
    // Holds one call only: the first start hangs past the limit, while the second attempt's start
    // goes through.
    rig.engine.holdNext(startTunnel);
    rig.run(rig.tunnel->connect());
    QCOMPARE(rig.tunnel->state(), TunnelState::Error);
    rig.run(rig.tunnel->connect());
    QCOMPARE(rig.tunnel->state(), TunnelState::Connected);

    // The first attempt's start now succeeds while the second attempt's tunnel is up. Stopping the
    // engine, as in the previous test, would take down the newer tunnel, so the late answer must
    // be dropped.
    rig.engine.release(startTunnel, QString());
    QVERIFY(eventually([&] { return rig.engine.heldCount(startTunnel) == 0; }));
    QTest::qWait(20);
    QCOMPARE(rig.engine.callCount(stopTunnel), 0);
    QCOMPARE(rig.tunnel->state(), TunnelState::Connected);
}

void TunnelConnectionTest::statisticsTicksMoveTheState()
{
    TunnelRig rig;
    rig.addServers({QStringLiteral("h1:443")});
    rig.run(rig.tunnel->connect());
    const QDateTime since = rig.tunnel->connectedSince();
    // Moves the clock so that a connectedSince set afresh on the return to Connected would differ
    // from the first one.
    rig.clock.advance(std::chrono::seconds(30));

    struct Tick
    {
        QString json;
        TunnelState::Value state;
    };
    // The second tick says connected=true but reconnecting, and shows as Connecting. The third
    // says disconnected and still shows as Connecting: losing the engine's connection is not
    // treated as the user's disconnect.
    const QList<Tick> ticks{
        {statsJson(true, QStringLiteral("connected"), 10, 20), TunnelState::Connected},
        {statsJson(true, QStringLiteral("reconnecting"), 11, 21), TunnelState::Connecting},
        {statsJson(false, QStringLiteral("disconnected"), 12, 22), TunnelState::Connecting},
        {statsJson(true, QStringLiteral("connected"), 13, 23), TunnelState::Connected},
    };
    Log::Tap tap;
    for (const Tick &tick : ticks) {
        rig.engine.queueStats({tick.json});
        // A fresh spy in each round sees only notifications sent after this round's answer was
        // queued.
        QSignalSpy statsSpy(rig.tunnel.get(), &TunnelProvider::statsChanged);
        QVERIFY(statsSpy.wait(5000));
        QCOMPARE(rig.tunnel->state(), tick.state);
        QCOMPARE(rig.tunnel->connectedSince(), since);
    }
    // The counters are those of the last tick, 13 and 23. They replace the earlier values; a sum
    // would give 46 for the upload.
    QCOMPARE(rig.tunnel->stats()->bytesUp, 13);
    QCOMPARE(rig.tunnel->stats()->bytesDown, 23);
    QVERIFY(tap.contains(QStringLiteral(
        "[tunnel_provider] stats: connected=true state=reconnecting up=11 down=21")));
    QVERIFY(tap.contains(QStringLiteral(
        "[tunnel_provider] stats: connected=false state=disconnected up=12 down=22")));

    rig.run(rig.tunnel->disconnect());
    QVERIFY(!rig.tunnel->hasStats());
    // Counted after the disconnect has finished, so one further poll during the pause would show
    // that the timer was left running.
    const int polls = rig.engine.callCount(QStringLiteral("getStats"));
    QTest::qWait(30);
    QCOMPARE(rig.engine.callCount(QStringLiteral("getStats")), polls);
}

// The tick comes every second while connected: whatever does not show the
// statistics must not be re-evaluated by it.
void TunnelConnectionTest::aStatisticsTickNotifiesOnlyTheStatistics()
{
    TunnelRig rig;
    rig.addServers({QStringLiteral("h1:443")});
    rig.run(rig.tunnel->connect());
    // The first tick takes the provider from no statistics to some, so it is let through before
    // the other spies are attached.
    rig.engine.queueStats({statsJson(true, QStringLiteral("connected"), 1, 2)});
    QSignalSpy statsSpy(rig.tunnel.get(), &TunnelProvider::statsChanged);
    QVERIFY(statsSpy.wait(5000));

    std::vector<std::unique_ptr<QSignalSpy>> others;
    const QMetaObject &meta = TunnelProvider::staticMetaObject;
    // Starting at methodOffset limits the walk to what TunnelProvider itself declares and leaves
    // out inherited signals such as destroyed. Signals added later are picked up without touching
    // this test.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name() != "statsChanged")
            others.push_back(std::make_unique<QSignalSpy>(rig.tunnel.get(), method));
    }
    // Guards against a walk that finds too little, since the loop below would pass on an empty
    // list without checking anything.
    QVERIFY(others.size() >= 8);
    // The numbers differ from the first tick, so the second one carries a real change.
    rig.engine.queueStats({statsJson(true, QStringLiteral("connected"), 3, 4)});
    QVERIFY(statsSpy.wait(5000));
    for (const auto &spy : others)
        QVERIFY2(spy->isEmpty(), spy->signal().constData());
    QCOMPARE(rig.tunnel->stats()->bytesUp, 3);
}

void TunnelConnectionTest::failingStopEndsInErrorFromWhichTheUserCanConnect()
{
    TunnelRig rig;
    rig.addServers({QStringLiteral("h1:443")});
    rig.run(rig.tunnel->connect());
    rig.engine.fail(stopTunnel, QStringLiteral("engine gone"));
    // The caller still hears of the failure.
    QVERIFY_THROWS_EXCEPTION(std::exception, rig.run(rig.tunnel->disconnect()));
    QCOMPARE(rig.tunnel->state(), TunnelState::Error);
    QCOMPARE(rig.tunnel->lastError(), QStringLiteral("engine gone"));
    // Statistics and start time are cleared even though the stop itself failed.
    QVERIFY(!rig.tunnel->hasStats());
    QVERIFY(!rig.tunnel->connectedSince().isValid());

    // The power button connects again from there.
    rig.engine.answer(stopTunnel, QString());
    rig.run(rig.tunnel->toggle());
    QCOMPARE(rig.tunnel->state(), TunnelState::Connected);
    // One start from the first connect and one from the toggle: in the Error state toggle
    // connects.
    QCOMPARE(rig.engine.callCount(startTunnel), 2);
    rig.run(rig.tunnel->disconnect());
    QCOMPARE(rig.tunnel->state(), TunnelState::Disconnected);
}

void TunnelConnectionTest::toggleFollowsTheState()
{
    TunnelRig rig;
    rig.addServers({QStringLiteral("h1:443")});
    rig.engine.answer(startTunnel, QStringLiteral("refused"));
    rig.run(rig.tunnel->toggle());
    QCOMPARE(rig.tunnel->state(), TunnelState::Error);
    // Replaces the refusal with a success, so the same toggle from Error now ends in Connected.
    rig.engine.answer(startTunnel, QString());
    rig.run(rig.tunnel->toggle());
    QCOMPARE(rig.tunnel->state(), TunnelState::Connected);
    rig.run(rig.tunnel->toggle());
    QCOMPARE(rig.tunnel->state(), TunnelState::Disconnected);
}

void TunnelConnectionTest::autoConnectAtMostOnce_data()
{
    QTest::addColumn<bool>("autoConnect");
    QTest::addColumn<bool>("expectStart");
    QTest::newRow("auto-connect on") << true << true;
    QTest::newRow("auto-connect off") << false << false;
}

void TunnelConnectionTest::autoConnectAtMostOnce()
{
    QFETCH(bool, autoConnect);
    QFETCH(bool, expectStart);
    TunnelRig rig;
    // Stored before loadConfig, which reads it and arms the pending flag.
    rig.prefs.setBoolean(TunnelProvider::autoConnectKey, autoConnect);
    rig.run(rig.tunnel->loadConfig());
    // Before the account's servers arrive there is nothing to connect to;
    // the chance is used up all the same.
    QCOMPARE(rig.tunnel->autoConnectPending(), autoConnect);
    rig.run(rig.tunnel->tryAutoConnect());
    QCOMPARE(rig.tunnel->autoConnectPending(), false);
    rig.addServers({QStringLiteral("h1:443")});
    // A server exists now, but the earlier call already spent the chance, so neither row may
    // start.
    rig.run(rig.tunnel->tryAutoConnect());
    QCOMPARE(rig.engine.callCount(startDesktopVPN), 0);

    // Builds a new provider, as after a restart. It finds the stored setting and server again and
    // has a fresh chance to auto-connect.
    rig.build();
    rig.run(rig.tunnel->loadConfig());
    rig.run(rig.tunnel->tryAutoConnect());
    // A loaded model starts in desktop VPN mode by default.
    QCOMPARE(rig.engine.callCount(startDesktopVPN), expectStart ? 1 : 0);
    rig.run(rig.tunnel->disconnect());
    rig.run(rig.tunnel->tryAutoConnect());
    // The count is unchanged after a disconnect, so a further auto-connect does not undo what the
    // user chose.
    QCOMPARE(rig.engine.callCount(startDesktopVPN), expectStart ? 1 : 0);
}

KORVEX_TEST_GUILESS_MAIN(TunnelConnectionTest)
#include "tunnel_connection_test.moc"
