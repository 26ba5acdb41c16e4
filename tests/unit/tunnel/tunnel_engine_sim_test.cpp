// TunnelProvider over the real development engine: the whole road of a
// connection through the client's own binding, with real traffic through
// the engine's SOCKS5 listener.

#include "../engine_sim/socks_test_client.h"
#include "tunnel_fakes.h"

#include "engine/korvex_bridge.h"
#include "engine/korvex_ffi.h"
#include "support/await_task.h"
#include "support/memory_data_protection.h"
#include "support/memory_preference_store.h"
#include "support/temp_home.h"
#include "support/test_class.h"
#include "tunnel/system_event_service.h"
#include "tunnel/tunnel_provider.h"
#include "util/log.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

const QString speedEndpoint = QStringLiteral("198.18.0.1");
// An upper bound for the waits, not a delay: each ends as soon as its condition holds.
constexpr int waitMs = 15000;
// Switches the engine reads from the process environment. A variable used by a new test belongs
// here too, because cleanup clears just the ones listed.
const char *const simVariables[] = {"KORVEX_SIM_START_HANG", "KORVEX_SIM_RECONNECTING_AFTER_S",
                                    "KORVEX_SIM_START_DELAY_MS"};

// Gives four bytes; downloadHeader(3) is 01 03 00 00. The lengths are passed explicitly because
// the zero bytes would end an ordinary C string.
QByteArray downloadHeader(quint8 seconds)
{
    return QByteArray("\x01", 1) + char(seconds) + QByteArray(2, '\0');
}

} // namespace

// The engine library, the bridge and the fakes are members shared by the tests, while each test
// makes its own provider over them. The engine therefore keeps its state from one test to the next
// unless cleanup brings it to rest.
class TunnelEngineSimTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void connectionRoadOverTheRealEngine();
    void hangingStartEndsInTimeOut();
    void hangingStartAtTheRealLimit();
    void startSucceedingAfterItsTimeOutIsTakenDown();

private:
    std::unique_ptr<TunnelProvider> _tunnel(TunnelProvider::Timing timing);
    void _run(const AsyncOperation &operation) { awaitTask(operation.task()); }

    std::unique_ptr<TempHome> _home;
    std::unique_ptr<KorvexFFI> _ffi;
    // Declared after _ffi, which it refers to, so that it is destroyed first.
    std::unique_ptr<KorvexBridge> _bridge;
    MemoryPreferenceStore _prefs;
    MemoryDataProtection _protection;
    FakeClock _clock;
    ScriptedResolver _resolver;
};

void TunnelEngineSimTest::initTestCase()
{
    // The temporary home is in place before the engine library is loaded.
    _home = std::make_unique<TempHome>();
    const QFileInfo library(qEnvironmentVariable("KORVEX_ENGINE_SIM_PATH"));
    // An unset variable gives an empty path, which fails here as well. A failure in initTestCase
    // keeps the tests from running without a bridge.
    QVERIFY2(library.exists(), "KORVEX_ENGINE_SIM_PATH must name the built engine library");
    _ffi = std::make_unique<KorvexFFI>(library.fileName(), library.absolutePath());
    _bridge = std::make_unique<KorvexBridge>(*_ffi);
}

void TunnelEngineSimTest::cleanup()
{
    // Done here and not only in the tests, since a failed check returns early and would skip the
    // test's own qunsetenv.
    for (const char *name : simVariables)
        qunsetenv(name);
    // Goes through the bridge, because the test's provider is already gone by now.
    awaitTask(_bridge->stopTunnel());
}

std::unique_ptr<TunnelProvider> TunnelEngineSimTest::_tunnel(TunnelProvider::Timing timing)
{
    // Puts the ping far beyond the length of a test. The timing is a copy, so the start limit
    // chosen by the caller is kept.
    timing.pingDelay = 1h;
    auto tunnel = std::make_unique<TunnelProvider>(
        *_bridge, _prefs, _protection, TunnelProvider::Seams{&_clock, &_resolver, timing});
    // Listener mode, so that starts go through startTunnel and traffic can use the SOCKS5
    // listener.
    tunnel->setDesktopVpnEnabled(false);
    TunnelConfig config;
    config.server = QStringLiteral("127.0.0.1:9");
    // Port 0 lets the system pick a free port; the real address is read back through
    // getListenAddr.
    config.listen = QStringLiteral("127.0.0.1:0");
    // A recognisable text that the log is searched for at the end of the first test.
    config.psk = QStringLiteral("PSK-never-in-a-log");
    _run(tunnel->addConfig(config));
    return tunnel;
}

void TunnelEngineSimTest::connectionRoadOverTheRealEngine()
{
    // The product's own one-second statistics pace.
    std::unique_ptr<TunnelProvider> tunnel = _tunnel(TunnelProvider::Timing{});
    SystemEventService events({.clock = &_clock});
    tunnel->bindSystemEvents(events);
    Log::Tap tap;

    _run(tunnel->connect());
    QCOMPARE(tunnel->state(), TunnelState::Connected);
    const QDateTime since = tunnel->connectedSince();
    QVERIFY(since.isValid());
    const QString listen = _bridge->getListenAddr();
    QVERIFY(!listen.isEmpty());

    // Real traffic through the listener; the counters grow tick by tick.
    SocksTestClient client(listen);
    // Zero is the SOCKS5 reply code for success.
    QCOMPARE(QCoro::waitFor(client.connectTo(SocksTestClient::ipv4(speedEndpoint), 1)), 0);
    client.send(downloadHeader(3));
    QVERIFY(QCoro::waitFor(client.flush()));
    QSignalSpy ticks(tunnel.get(), &TunnelProvider::statsChanged);
    QList<qint64> down;
    // Takes a sample per tick until the latest exceeds the first: 0, 0, 5000 would end the loop at
    // the third. The tenth sample fails the test, so a counter that stands still cannot loop for
    // ever.
    while (down.size() < 2 || down.last() <= down.first()) {
        QVERIFY(ticks.wait(waitMs));
        // Takes the received data off the connection so that the download can go on.
        QCoro::waitFor(client.read(1 << 20));
        down << tunnel->stats()->bytesDown;
        QVERIFY2(down.size() < 10, "the download must show in the statistics");
    }
    QVERIFY(tunnel->stats()->connected);
    // Just the four header bytes: the SOCKS5 handshake is not counted as upload.
    QCOMPARE(tunnel->stats()->bytesUp, qint64(4));

    // The engine reconnects for a while: connecting, then connected again,
    // with the uptime kept.
    _clock.advance(90s);
    // Set while the tunnel is up and noticed by the running engine. It must be cleared again
    // before the engine reports connected.
    qputenv("KORVEX_SIM_RECONNECTING_AFTER_S", "0");
    QTRY_COMPARE_WITH_TIMEOUT(tunnel->state(), TunnelState::Connecting, waitMs);
    qunsetenv("KORVEX_SIM_RECONNECTING_AFTER_S");
    QTRY_COMPARE_WITH_TIMEOUT(tunnel->state(), TunnelState::Connected, waitMs);
    QCOMPARE(tunnel->connectedSince(), since);

    // A wake takes the tunnel down, repairs and brings it up again.
    QList<TunnelState::Value> states;
    // Attached only now, so the list holds the wake's own changes and none from the connect or the
    // reconnect above.
    connect(tunnel.get(), &TunnelProvider::stateChanged, this, [&] { states << tunnel->state(); });
    events.handleHostCall(QStringLiteral("wake"));
    QTRY_COMPARE_WITH_TIMEOUT(states.size(), 4, waitMs);
    QCOMPARE(states, (QList<TunnelState::Value>{TunnelState::Disconnecting, TunnelState::Disconnected,
                                                 TunnelState::Connecting, TunnelState::Connected}));
    QVERIFY(!_bridge->getListenAddr().isEmpty());

    _run(tunnel->disconnect());
    QCOMPARE(tunnel->state(), TunnelState::Disconnected);
    QVERIFY(_bridge->getListenAddr().isEmpty());
    QVERIFY(!tunnel->hasStats());
    QVERIFY(tap.contains(QStringLiteral("[tunnel_provider] stats: connected=true")));
    // The tap has been open since before the connect, so this covers the starts, the wake and the
    // stop.
    QVERIFY(!tap.contains(QStringLiteral("PSK-never-in-a-log")));
}

void TunnelEngineSimTest::hangingStartEndsInTimeOut()
{
    TunnelProvider::Timing timing;
    timing.startLimit = 300ms;
    std::unique_ptr<TunnelProvider> tunnel = _tunnel(timing);
    qputenv("KORVEX_SIM_START_HANG", "1");
    _run(tunnel->connect());
    QCOMPARE(tunnel->state(), TunnelState::Error);
    QCOMPARE(tunnel->lastError(), QStringLiteral("TIMEOUT: startTunnel did not return in 20s"));
    // Cleared before the next connect, which would otherwise hang in the same way.
    qunsetenv("KORVEX_SIM_START_HANG");
    // The stop releases the hung start, which then leaves no tunnel behind.
    _run(tunnel->disconnect());
    QCOMPARE(tunnel->state(), TunnelState::Disconnected);
    // Proves that the abandoned start does not block a later one.
    _run(tunnel->connect());
    QCOMPARE(tunnel->state(), TunnelState::Connected);
    _run(tunnel->disconnect());
}

void TunnelEngineSimTest::hangingStartAtTheRealLimit()
{
    // Default timing, so this test really waits out the full limit.
    std::unique_ptr<TunnelProvider> tunnel = _tunnel(TunnelProvider::Timing{});
    qputenv("KORVEX_SIM_START_HANG", "1");
    QElapsedTimer clock;
    clock.start();
    _run(tunnel->connect());
    QCOMPARE(tunnel->lastError(), QStringLiteral("TIMEOUT: startTunnel did not return in 20s"));
    // A guard against a limit that is off by an order, not a measurement.
    QVERIFY(clock.elapsed() >= 19000);
    // The start still hangs inside the engine; this stop lets it go before the provider is
    // destroyed.
    _run(tunnel->disconnect());
}

void TunnelEngineSimTest::startSucceedingAfterItsTimeOutIsTakenDown()
{
    TunnelProvider::Timing timing;
    timing.startLimit = 200ms;
    std::unique_ptr<TunnelProvider> tunnel = _tunnel(timing);
    // Longer than the 200 ms limit, so the start succeeds roughly 600 ms after the provider has
    // given up.
    qputenv("KORVEX_SIM_START_DELAY_MS", "800");
    Log::Tap tap;
    _run(tunnel->connect());
    QCOMPARE(tunnel->lastError(), QStringLiteral("TIMEOUT: startTunnel did not return in 20s"));
    // The engine brings the listener up after all; the client takes it down
    // rather than leave a tunnel running behind its error.
    QTRY_VERIFY_WITH_TIMEOUT(tap.contains(QStringLiteral("succeeded after its time-out")), waitMs);
    // Waited for separately, because the log line alone does not prove that the listener is down.
    QTRY_VERIFY_WITH_TIMEOUT(_bridge->getListenAddr().isEmpty(), waitMs);
    QCOMPARE(tunnel->state(), TunnelState::Error);
}

KORVEX_TEST_GUILESS_MAIN(TunnelEngineSimTest)
#include "tunnel_engine_sim_test.moc"
