/*
 * Checks how the tunnel recovers after sleep, a return to the foreground and a lost network.
 * SystemEventService has two sources of events: calls from the host, and a heartbeat that reports
 * a wake when the clock has jumped too far between ticks. A tunnel bound to it answers a wake by
 * stopping if connected, repairing the engine's networking and starting again. Time is split in
 * two: gaps are made on a fake clock, while the heartbeat's timer runs in real milliseconds. Tests
 * therefore bind the model, bring it to a state, raise an event, and wait on counters before
 * comparing engine calls.
 */
#include "support/test_class.h"
#include "tunnel_rig.h"

#include "tunnel/system_event_service.h"
#include "util/log.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using States = QList<TunnelState::Value>;

const QString recover = QStringLiteral("recoverNetworking");

// The options keep a pointer to the clock, so the clock must outlive the service; the tests
// declare it first. The 5 ms interval is real time and only makes ticks come quickly, while the
// gap between them is read from the given clock.
SystemEventService::Options quickEvents(const Clock &clock)
{
    SystemEventService::Options options;
    options.clock = &clock;
    options.heartbeat = 5ms;
    return options;
}

// Waits for the heartbeat's next ticks (each reads the clock once): whatever
// a tick would report has been reported once they ran.
bool ticksPass(const FakeClock &clock, int ticks = 1)
{
    // The target is fixed before waiting: with 7 reads so far and 3 ticks asked for, it waits
    // until the count reaches 10.
    const int readings = clock.reads + ticks;
    return eventually([&] { return clock.reads >= readings; });
}

} // namespace

// Has to stand at global scope, outside the unnamed namespace. It lets the event be taken back out
// of the QVariant that QSignalSpy records.
Q_DECLARE_METATYPE(SystemEvent::Value)

class TunnelRecoveryTest : public QObject
{
    Q_OBJECT

private slots:
    void heartbeatReportsSuspension_data();
    void heartbeatReportsSuspension();
    void hostWakeResetsTheHeartbeat();
    void hostMethods_data();
    void hostMethods();
    void closedServiceIsSilent();
    void wakeWhileConnectedReconnects();
    void wakeWhileDisconnectedOnlyRepairs();
    void wakesArrivingTogetherRecoverOnce();
    void foregroundActsOnlyWhileConnecting_data();
    void foregroundActsOnlyWhileConnecting();
    void willSleepStopsTheMonitorOnly();
    void networkReturnReconnectsOnlyWithAutoConnect_data();
    void networkReturnReconnectsOnlyWithAutoConnect();
    void disposeEndsTheSubscription();
};

// The gap has to be longer than 30 s to count as sleep: 45 gives one wake, while exactly 30 gives
// none.
void TunnelRecoveryTest::heartbeatReportsSuspension_data()
{
    QTest::addColumn<int>("gapSeconds");
    QTest::addColumn<int>("wakes");
    QTest::newRow("45 s: the computer slept") << 45 << 1;
    QTest::newRow("10 s: a normal tick") << 10 << 0;
    QTest::newRow("exactly 30 s") << 30 << 0;
}

void TunnelRecoveryTest::heartbeatReportsSuspension()
{
    QFETCH(int, gapSeconds);
    QFETCH(int, wakes);
    FakeClock clock;
    SystemEventService events(quickEvents(clock));
    QSignalSpy spy(&events, &SystemEventService::event);
    // The clock moves only after the service exists, so the jump falls between the service's
    // starting point and its next tick.
    clock.advance(std::chrono::seconds(gapSeconds));
    QVERIFY(ticksPass(clock));
    QCOMPARE(spy.count(), wakes);
    // Guarded because the list of recorded signals is empty in the rows without a wake, and
    // first() needs an element.
    if (wakes)
        QCOMPARE(spy.first().first().value<SystemEvent::Value>(), SystemEvent::Wake);
}

void TunnelRecoveryTest::hostWakeResetsTheHeartbeat()
{
    FakeClock clock;
    SystemEventService events(quickEvents(clock));
    QSignalSpy spy(&events, &SystemEventService::event);
    // 120 s is well over the limit, so the next tick would report a wake of its own if the host's
    // call did not restart the measurement. No event loop runs between these two lines, so the
    // heartbeat cannot get in first.
    clock.advance(std::chrono::seconds(120));
    events.handleHostCall(QStringLiteral("wake"));
    QVERIFY(ticksPass(clock));
    // The host's wake is the only one: the heartbeat does not add a second.
    QCOMPARE(spy.count(), 1);
}

void TunnelRecoveryTest::hostMethods_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("event"); // -1: none
    QTest::newRow("wake") << "wake" << int(SystemEvent::Wake);
    QTest::newRow("didBecomeActive") << "didBecomeActive" << int(SystemEvent::Foreground);
    QTest::newRow("willSleep") << "willSleep" << int(SystemEvent::WillSleep);
    // A method the service does not know is ignored and raises no event.
    QTest::newRow("unknown") << "reboot" << -1;
}

void TunnelRecoveryTest::hostMethods()
{
    QFETCH(QString, method);
    QFETCH(int, event);
    FakeClock clock;
    SystemEventService events(quickEvents(clock));
    // Two listeners on one service: each must get the event, so one subscriber cannot use it up
    // for another.
    QSignalSpy first(&events, &SystemEventService::event);
    QSignalSpy second(&events, &SystemEventService::event);
    events.handleHostCall(method);
    QCOMPARE(first.count(), event < 0 ? 0 : 1);
    QCOMPARE(second.count(), first.count());
    if (event >= 0)
        QCOMPARE(int(first.first().first().value<SystemEvent::Value>()), event);
    // The host side has to use the same name, so this pins the exact text against an accidental
    // change.
    QCOMPARE(SystemEventService::channelName, QStringLiteral("com.korvex.tunnel/system"));
}

void TunnelRecoveryTest::closedServiceIsSilent()
{
    FakeClock clock;
    SystemEventService events(quickEvents(clock));
    QSignalSpy spy(&events, &SystemEventService::event);
    // Closing must silence both sources. The host call tests one, and the 60 s jump, twice the
    // limit, tests the other. The wait that follows relies on the heartbeat still reading the
    // clock after the close.
    events.close();
    events.handleHostCall(QStringLiteral("wake"));
    clock.advance(std::chrono::seconds(60));
    QVERIFY(ticksPass(clock));
    QCOMPARE(spy.count(), 0);
}

void TunnelRecoveryTest::wakeWhileConnectedReconnects()
{
    TunnelRig rig;
    SystemEventService events(quickEvents(rig.clock));
    rig.tunnel->bindSystemEvents(events);
    rig.addServers({QStringLiteral("h:443")});
    rig.run(rig.tunnel->connect());
    // Drops the states of the first connect, so the four expected below belong to the recovery
    // alone.
    rig.states.clear();
    // Opened before the event, because the recovery logs its first line while the host call is
    // still running.
    Log::Tap tap;
    events.handleHostCall(QStringLiteral("wake"));
    QVERIFY(eventually([&] { return rig.states.size() == 4; }));
    QCOMPARE(rig.states, (States{TunnelState::Disconnecting, TunnelState::Disconnected,
                                 TunnelState::Connecting, TunnelState::Connected}));
    QCOMPARE(rig.engine.callCount(recover), 1);
    // One start from the connect above and one from the recovery.
    QCOMPARE(rig.engine.callCount(QStringLiteral("startTunnel")), 2);
    QVERIFY(tap.contains(QStringLiteral("[tunnel_provider] system wake — recovering tunnel")));
    // Repair happens between the stop and the new start.
    QStringList order;
    // The call log may hold other exports in between, so only the three whose order matters are
    // kept.
    for (const FakeEngine::Call &call : rig.engine.calls()) {
        if (call.exportName == QLatin1String("stopTunnel") || call.exportName == recover
            || call.exportName == QLatin1String("startTunnel"))
            order << call.exportName;
    }
    QCOMPARE(order, (QStringList{"startTunnel", "stopTunnel", "recoverNetworking", "startTunnel"}));
}

void TunnelRecoveryTest::wakeWhileDisconnectedOnlyRepairs()
{
    TunnelRig rig;
    SystemEventService events(quickEvents(rig.clock));
    rig.tunnel->bindSystemEvents(events);
    rig.addServers({QStringLiteral("h:443")});
    Log::Tap tap;
    // Counts recoveries by the line each logs at its start; the engine's call count tells how many
    // have got as far as the repair.
    const auto recoveriesBegun = [&] {
        return tap.lines().filter(QStringLiteral("system wake — recovering tunnel")).size();
    };
    events.handleHostCall(QStringLiteral("wake"));
    QVERIFY(eventually([&] { return rig.engine.callCount(recover) == 1; }));
    // A wake recovers again only once the first recovery has ended, start or
    // no start; the engine answering is not that end, so wake again while no
    // recovery is between its start and its engine call, until one is taken.
    QVERIFY(eventually([&] {
        // Both counts are 1 at first, so a wake is sent. If the first recovery is still open the
        // wake is dropped, the counts stay equal and the next poll tries again. Once one is taken,
        // 2 have begun against 1 call, so no more wakes go out until the second repair arrives.
        const int calls = rig.engine.callCount(recover);
        if (calls == 2)
            return true;
        if (recoveriesBegun() == calls)
            events.handleHostCall(QStringLiteral("wake"));
        return false;
    }));
    QCOMPARE(recoveriesBegun(), 2);
    // Repairing must not pass through any connection state, or the user would see a tunnel they
    // never started.
    QVERIFY(rig.states.isEmpty());
    QCOMPARE(rig.engine.callCount(QStringLiteral("startTunnel")), 0);
}

void TunnelRecoveryTest::wakesArrivingTogetherRecoverOnce()
{
    TunnelRig rig;
    SystemEventService events(quickEvents(rig.clock));
    rig.tunnel->bindSystemEvents(events);
    rig.addServers({QStringLiteral("h:443")});
    rig.run(rig.tunnel->connect());
    // Keeps the first recovery open at its stop, so the second wake is sure to arrive while it is
    // still running.
    rig.engine.holdNext(QStringLiteral("stopTunnel"));
    QSignalSpy wakes(&events, &SystemEventService::event);
    events.handleHostCall(QStringLiteral("wake"));
    rig.clock.advance(std::chrono::seconds(60)); // the heartbeat sees the same sleep
    // The host's wake restarted the heartbeat's measurement, so only the 60 s added after it
    // produce the second event. Both must be in before the stop is let go, or the overlap would
    // not be tested.
    QVERIFY(eventually([&] { return wakes.count() == 2; }));
    rig.engine.release(QStringLiteral("stopTunnel"));
    // The state is asked for together with the repair: the repair lies between the stop and the
    // new start, so Connected after it means that the recovery is complete.
    QVERIFY(eventually([&] { return rig.tunnel->state() == TunnelState::Connected
                                    && rig.engine.callCount(recover) >= 1; }));
    QCOMPARE(rig.engine.callCount(recover), 1);
    // The connect and one recovery; a second recovery would make it three.
    QCOMPARE(rig.engine.callCount(QStringLiteral("startTunnel")), 2);
}

void TunnelRecoveryTest::foregroundActsOnlyWhileConnecting_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("recovers");
    QTest::newRow("disconnected") << "disconnected" << false;
    QTest::newRow("connected") << "connected" << false;
    QTest::newRow("reconnecting") << "reconnecting" << true;
}

void TunnelRecoveryTest::foregroundActsOnlyWhileConnecting()
{
    QFETCH(QString, situation);
    QFETCH(bool, recovers);
    TunnelRig rig;
    SystemEventService events(quickEvents(rig.clock));
    rig.tunnel->bindSystemEvents(events);
    rig.addServers({QStringLiteral("h:443")});
    if (situation != QLatin1String("disconnected"))
        rig.run(rig.tunnel->connect());
    if (situation == QLatin1String("reconnecting")) {
        // The engine still says "connected" here, but the "reconnecting" state takes precedence
        // and moves the model back to Connecting.
        rig.engine.queueStats({QStringLiteral(R"({"connected":true,"conn_state":"reconnecting"})")});
        QVERIFY(eventually([&] { return rig.tunnel->state() == TunnelState::Connecting; }));
        // The reports that follow no longer say "reconnecting", so they cannot pull the model out
        // of Connected once the recovery is done.
        rig.engine.queueStats({QStringLiteral("{}")});
    }
    Log::Tap tap;
    const TunnelState::Value before = rig.tunnel->state();
    events.handleHostCall(QStringLiteral("didBecomeActive"));
    // The recovery starts (and says so) at once, or not at all.
    QCOMPARE(tap.contains(QStringLiteral("system foreground — recovering tunnel")), recovers);
    if (!recovers) {
        QCOMPARE(rig.tunnel->state(), before);
        return;
    }
    // Connected alone is not enough; the repair must have run exactly once too, which shows that
    // the recovery brought the tunnel back.
    QVERIFY(eventually([&] { return rig.engine.callCount(recover) == 1
                                    && rig.tunnel->state() == TunnelState::Connected; }));
}

void TunnelRecoveryTest::willSleepStopsTheMonitorOnly()
{
    TunnelRig rig;
    SystemEventService events(quickEvents(rig.clock));
    rig.tunnel->bindSystemEvents(events);
    rig.addServers({QStringLiteral("h:443")});
    rig.run(rig.tunnel->connect());
    // A second probe shows that the monitor repeats, so its later silence means that it was
    // stopped and not that it had finished.
    QVERIFY(eventually([&] { return rig.resolver.calls >= 2; }));
    QCOMPARE(rig.resolver.lastHost, QStringLiteral("example.com"));
    events.handleHostCall(QStringLiteral("willSleep"));
    // Read directly after the host call, with no event loop in between, so any later rise is a
    // probe made after the sleep notice.
    const int probes = rig.resolver.calls;
    // The heartbeat ticks as often as the monitor probed: three of its ticks
    // give a running monitor time for at least one more probe.
    QVERIFY(ticksPass(rig.clock, 3));
    QCOMPARE(rig.resolver.calls, probes);
    QCOMPARE(rig.tunnel->state(), TunnelState::Connected);
    // The tunnel itself is left up during sleep; dealing with it is left to the wake.
    QCOMPARE(rig.engine.callCount(QStringLiteral("stopTunnel")), 0);
}

void TunnelRecoveryTest::networkReturnReconnectsOnlyWithAutoConnect_data()
{
    QTest::addColumn<bool>("autoConnect");
    QTest::newRow("auto-connect on") << true;
    QTest::newRow("auto-connect off") << false;
}

void TunnelRecoveryTest::networkReturnReconnectsOnlyWithAutoConnect()
{
    QFETCH(bool, autoConnect);
    TunnelRig rig;
    rig.addServers({QStringLiteral("h:443")});
    // Set before connecting, so the monitor runs under the chosen setting from the start.
    rig.run(rig.tunnel->setAutoConnect(autoConnect));
    rig.run(rig.tunnel->connect());
    // The engine gave up while the network was gone; the monitor keeps going.
    rig.engine.answer(QStringLiteral("startTunnel"), QString());
    // The resolver uses up one answer per probe until a single one is left, which it then repeats:
    // two failures, then success from the third probe on.
    rig.resolver.answers = {false, false, true};
    Log::Tap tap;
    // The probe after the one that saw the network return: the return has
    // been acted on by then.
    QVERIFY(eventually([&] { return rig.resolver.calls >= 4; }));
    QCOMPARE(tap.contains(QStringLiteral("[tunnel_provider] Network recovered, reconnecting...")),
             autoConnect);
    // Connected all along: nothing to start again.
    QCOMPARE(rig.engine.callCount(QStringLiteral("startTunnel")), 1);
}

void TunnelRecoveryTest::disposeEndsTheSubscription()
{
    TunnelRig rig;
    SystemEventService events(quickEvents(rig.clock));
    rig.tunnel->bindSystemEvents(events);
    // The service stays open and goes on emitting; only the model's side of the link ends, so the
    // wake below has no one to act on it.
    rig.tunnel->dispose();
    Log::Tap tap;
    events.handleHostCall(QStringLiteral("wake"));
    // A subscribed model starts its recovery (and says so) within the call.
    QVERIFY(!tap.contains(QStringLiteral("recovering tunnel")));
    QCOMPARE(rig.engine.callCount(recover), 0);
}

KORVEX_TEST_GUILESS_MAIN(TunnelRecoveryTest)
#include "tunnel_recovery_test.moc"
