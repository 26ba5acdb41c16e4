/*
 * Drives KorvexBridge over a scripted FakeEngine and checks what comes out. A test scripts an
 * answer or a failure for a named operation, runs it through the bridge, then looks at the value,
 * the calls the engine recorded and the lines a Log::Tap caught. Three tables of operation names
 * go through run(), which picks a task or an inline call and folds either into one Outcome. The
 * stream tests let the event loop turn and count getStats polls instead. Recorded calls carry
 * their thread, which is how worker operations are told from calls made on the test's own thread.
 */
#include "support/fake_engine.h"

#include "engine/engine_error.h"
#include "engine/korvex_bridge.h"
#include "util/log.h"

#include <QCoroTask>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// Distinctive texts, so a match in a captured log line can only come from the config.
// startLogLines searches the log for both of them.
const QString psk = QStringLiteral("PSK-never-logged-81");
const QString userId = QStringLiteral("USER-never-logged-64");

// Short enough to keep the suite quick; correctness never depends on it.
constexpr auto fastInterval = 5ms;
// Only a guard against a hang, never a measure of speed.
constexpr int hangGuardMs = 20000;

// Builds the config shared by the start tests. Its toJson() text is the expected engine argument
// in actionsMapEmptyResult, and its server and transport appear word for word in the log line
// startLogLines expects, so a change here must be repeated there.
TunnelConfig sampleConfig()
{
    TunnelConfig config;
    config.server = QStringLiteral("edge.example.net:443");
    config.transport = QStringLiteral("obfs");
    config.userId = userId;
    config.psk = psk;
    return config;
}

// What one bridge operation produced: its value folded into text, or the
// error it raised.
struct Outcome
{
    // Empty both when the operation raised and when it finished without a value, so a test has to
    // look at raised to tell the two apart.
    std::optional<QString> value;
    // Holds the text of a thrown EngineError. An error message that the bridge returned as an
    // ordinary result goes into value instead.
    std::optional<QString> raised;
};

// Gives a bool result the same text form as the other operations, so one expected column can serve
// them all.
QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Awaits a task and folds its value into an Outcome.
template <typename T>
QCoro::Task<Outcome> awaitAction(QCoro::Task<T> task)
{
    // An error thrown by the task passes through this co_await into the returned task, where
    // captured() turns it into text. Taking the task by value keeps it alive in the coroutine
    // frame until it has finished.
    const T value = co_await task;
    co_return Outcome{value, {}};
}

// Starts one bridge operation; worker operations come back as a task.
QCoro::Task<Outcome> startOperation(KorvexBridge &bridge, const QString &operation)
{
    // The arguments in these branches are fixed and the args column of actionsMapEmptyResult_data
    // repeats them, for example true for setKillSwitch, so both places must change together. The
    // function is not a coroutine itself: it hands on the task that awaitAction made.
    if (operation == QLatin1String("startTunnel"))
        return awaitAction(bridge.startTunnel(sampleConfig()));
    if (operation == QLatin1String("startDesktopVPN"))
        return awaitAction(bridge.startDesktopVPN(sampleConfig()));
    if (operation == QLatin1String("stopTunnel"))
        return awaitAction(bridge.stopTunnel());
    if (operation == QLatin1String("setKillSwitch"))
        return awaitAction(bridge.setKillSwitch(true));
    if (operation == QLatin1String("setDnsUpstream"))
        return awaitAction(bridge.setDnsUpstream(QStringLiteral("9.9.9.9:53")));
    if (operation == QLatin1String("refreshPolicy"))
        return awaitAction(bridge.refreshPolicy());
    if (operation == QLatin1String("installAutostart"))
        return awaitAction(bridge.installAutostart());
    if (operation == QLatin1String("uninstallAutostart"))
        return awaitAction(bridge.uninstallAutostart());
    // Aborts the run, which is why no return has to follow. It is reached when isWorkerAction
    // lists a name that has no branch above.
    qFatal("not a worker action: %s", qPrintable(operation));
}

// Runs an inline operation; its value folded into text.
std::optional<QString> runInline(KorvexBridge &bridge, const QString &operation)
{
    // As in startOperation, these arguments are repeated in the table: "ads" with false here
    // becomes the recorded pair "ads", "false".
    if (operation == QLatin1String("setPolicyCategoryEnabled"))
        return bridge.setPolicyCategoryEnabled(QStringLiteral("ads"), false);
    if (operation == QLatin1String("clearPolicyCategoryOverride"))
        return bridge.clearPolicyCategoryOverride(QStringLiteral("ads"));
    if (operation == QLatin1String("setUserPolicyOverlay"))
        return bridge.setUserPolicyOverlay(true, QStringLiteral("[]"));
    if (operation == QLatin1String("getConnectionState"))
        return bridge.getConnectionState();
    if (operation == QLatin1String("getListenAddr"))
        return bridge.getListenAddr();
    if (operation == QLatin1String("getPolicyStatus"))
        return bridge.getPolicyStatus();
    if (operation == QLatin1String("isAutostartInstalled"))
        return boolText(bridge.isAutostartInstalled());
    if (operation == QLatin1String("getStats")) {
        const std::optional<TunnelStats> stats = bridge.getStats();
        // Folds the stats to their connection state, so {"conn_state":"connected"} comes out as
        // "connected", while missing stats give no value at all.
        return stats ? std::optional(stats->connState) : std::nullopt;
    }
    if (operation == QLatin1String("testConnection")) {
        // Waits for the task here because its result is a struct, not the optional text that
        // awaitAction can fold. The engine call still happens on a worker thread, as the table in
        // queriesAndFoldingOperations_data expects.
        const ConnectionTestResult result = QCoro::waitFor(bridge.testConnection(
            QStringLiteral("h:443"), QStringLiteral("sni"), QStringLiteral("chrome")));
        return result.error;
    }
    if (operation == QLatin1String("recoverNetworking")) {
        // The task carries no result, so finishing normally is all there is to report. An error
        // escaping it would leave this wait hanging, so the failures table relies on the bridge
        // swallowing it.
        QCoro::waitFor(bridge.recoverNetworking());
        return std::nullopt;
    }
    qFatal("unknown operation %s", qPrintable(operation));
}

// QCoro::waitFor never returns when the awaited task throws, so the error is
// captured inside a coroutine that always finishes normally.
QCoro::Task<Outcome> captured(QCoro::Task<Outcome> task)
{
    // The co_await rethrows whatever EngineError the inner task ended with. Catching it inside the
    // coroutine means the task given to waitFor completes either way.
    try {
        const Outcome outcome = co_await task;
        co_return outcome;
    } catch (const EngineError &error) {
        co_return Outcome{{}, error.text()};
    }
}

bool isWorkerAction(const QString &operation)
{
    // Chooses the path run() takes and must list the same names as the branches of startOperation.
    // A name missing here falls through to runInline and aborts there. testConnection and
    // recoverNetworking use a worker too but stay out, since their results do not fit awaitAction.
    static const QStringList actions{"startTunnel", "startDesktopVPN", "stopTunnel",
                                     "setKillSwitch", "setDnsUpstream", "refreshPolicy",
                                     "installAutostart", "uninstallAutostart"};
    return actions.contains(operation);
}

// Runs one operation by name and waits for it. Errors arrive by two routes, stored in a task or
// thrown straight from an inline call, and both end as raised in the Outcome, so the callers need
// no try block of their own.
Outcome run(KorvexBridge &bridge, const QString &operation)
{
    if (isWorkerAction(operation))
        return QCoro::waitFor(captured(startOperation(bridge, operation)));
    try {
        return Outcome{runInline(bridge, operation), {}};
    } catch (const EngineError &error) {
        return Outcome{{}, error.text()};
    }
}

} // namespace

// QtTest calls the private slots in declaration order and runs a slot once for each row its
// matching _data slot adds. The tests build their own engine and bridge, so no scripted answer or
// recorded call carries over from one row to the next.
class KorvexBridgeTest : public QObject
{
    Q_OBJECT

private slots:
    void actionsMapEmptyResult_data();
    void actionsMapEmptyResult();
    void queriesAndFoldingOperations_data();
    void queriesAndFoldingOperations();
    void failures_data();
    void failures();
    void startSendsTheRequestJson();
    void startLogLines_data();
    void startLogLines();
    void desktopStartLogsNothing();
    void recoverNetworkingLogsFailure();
    void testConnectionExportChoice_data();
    void testConnectionExportChoice();
    void testConnectionResult_data();
    void testConnectionResult();
    void getStats_data();
    void getStats();
    void statsStreamFirstTickWaitsOneInterval();
    void statsStreamDropsEmptyTicks();
    void statsStreamNeverOverlapsItsListener();
    void statsStreamStopsWhenCancelledOrDeleted();
    void workerCallOutlivesItsCaller();
};

void KorvexBridgeTest::actionsMapEmptyResult_data()
{
    // The args column is the text form in which the fake records a call, so a bool shows up as
    // "true" or "false".
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("onWorker");

    QTest::newRow("startTunnel") << "startTunnel" << QStringList{sampleConfig().toJson()} << true;
    QTest::newRow("startDesktopVPN") << "startDesktopVPN" << QStringList{sampleConfig().toJson()} << true;
    QTest::newRow("stopTunnel") << "stopTunnel" << QStringList() << true;
    QTest::newRow("setKillSwitch") << "setKillSwitch" << QStringList{"true"} << true;
    QTest::newRow("setDnsUpstream") << "setDnsUpstream" << QStringList{"9.9.9.9:53"} << true;
    QTest::newRow("refreshPolicy") << "refreshPolicy" << QStringList() << true;
    QTest::newRow("installAutostart") << "installAutostart" << QStringList() << true;
    QTest::newRow("uninstallAutostart") << "uninstallAutostart" << QStringList() << true;
    QTest::newRow("setPolicyCategoryEnabled")
        << "setPolicyCategoryEnabled" << QStringList{"ads", "false"} << false;
    QTest::newRow("clearPolicyCategoryOverride")
        << "clearPolicyCategoryOverride" << QStringList{"ads"} << false;
    QTest::newRow("setUserPolicyOverlay") << "setUserPolicyOverlay" << QStringList{"true", "[]"} << false;
}

void KorvexBridgeTest::actionsMapEmptyResult()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, args);
    QFETCH(bool, onWorker);

    FakeEngine engine;
    KorvexBridge bridge(engine);
    const QString refusal = QStringLiteral("Engine says no");
    // The two answers cover both halves of the mapping on one bridge: empty text from the engine
    // means success and becomes no value, while any other text is handed back unchanged, here
    // "Engine says no".
    for (const QString &answer : {QString(), refusal}) {
        engine.answer(operation, answer);
        const Outcome outcome = run(bridge, operation);
        QVERIFY(!outcome.raised);
        if (answer.isEmpty())
            QVERIFY2(!outcome.value, qPrintable(outcome.value.value_or(QString())));
        else
            QCOMPARE(outcome.value, std::optional(refusal));
    }
    // Both rounds send the same arguments, so looking at the last call is enough.
    const std::optional<FakeEngine::Call> call = engine.lastCall(operation);
    QVERIFY(call);
    QCOMPARE(call->args, args);
    // The recorded thread differs from this one exactly when the bridge moved the call to a
    // worker. With onWorker false the comparison therefore demands that the call ran right here.
    QCOMPARE(call->thread != std::this_thread::get_id(), onWorker);
}

void KorvexBridgeTest::queriesAndFoldingOperations_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("onWorker");

    QTest::newRow("getConnectionState") << "getConnectionState" << "reconnecting" << "reconnecting" << false;
    QTest::newRow("getListenAddr") << "getListenAddr" << "127.0.0.1:10800" << "127.0.0.1:10800" << false;
    QTest::newRow("getPolicyStatus") << "getPolicyStatus" << R"({"enabled":true})"
                                     << R"({"enabled":true})" << false;
    QTest::newRow("getStats") << "getStats" << R"({"conn_state":"connected"})" << "connected" << false;
    // The answer column plays no part in this row: the result comes from
    // setAutostartInstalled(true) in the test body, and boolText makes it "true".
    QTest::newRow("isAutostartInstalled") << "isAutostartInstalled" << "" << "true" << false;
    QTest::newRow("testConnection") << "testConnection" << R"({"error":"refused"})" << "refused" << true;
    // Engine text is dropped for this operation, so the Outcome has no value, which the test body
    // reads as the empty text expected here.
    QTest::newRow("recoverNetworking") << "recoverNetworking" << "ignored text" << QString() << true;
}

void KorvexBridgeTest::queriesAndFoldingOperations()
{
    QFETCH(QString, operation);
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    QFETCH(bool, onWorker);

    FakeEngine engine;
    engine.answer(operation, answer);
    engine.setAutostartInstalled(true);
    KorvexBridge bridge(engine);
    const Outcome outcome = run(bridge, operation);
    QVERIFY(!outcome.raised);
    // Treats no value and empty text as equal, which the recoverNetworking row needs.
    QCOMPARE(outcome.value.value_or(QString()), expected);
    const std::optional<FakeEngine::Call> call = engine.lastCall(operation);
    QVERIFY(call);
    QCOMPARE(call->thread != std::this_thread::get_id(), onWorker);
}

void KorvexBridgeTest::failures_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("raises");
    QTest::addColumn<QString>("folded");

    const QString loadError = QStringLiteral("Failed to load libkorvex.so: gone");
    // These operations let the EngineError through to the caller. The rows after the loop cover
    // the ones that turn it into an ordinary result.
    for (const char *op : {"stopTunnel", "setKillSwitch", "setDnsUpstream", "refreshPolicy",
                           "installAutostart", "uninstallAutostart", "setPolicyCategoryEnabled",
                           "clearPolicyCategoryOverride", "setUserPolicyOverlay",
                           "getConnectionState", "getPolicyStatus", "isAutostartInstalled"}) {
        QTest::newRow(op) << op << true << QString();
    }
    // A start reports a failed call the same way as a refusal by the engine: the error text is the
    // returned value, so a caller has one path to handle for both.
    QTest::newRow("startTunnel yields the text") << "startTunnel" << false << loadError;
    QTest::newRow("startDesktopVPN yields the text") << "startDesktopVPN" << false << loadError;
    // Here the error is lost on purpose of the contract being checked: the caller sees an empty
    // address, the same as when the engine answers with empty text.
    QTest::newRow("getListenAddr yields empty") << "getListenAddr" << false << QString();
    QTest::newRow("getStats yields none") << "getStats" << false << QString();
    QTest::newRow("testConnection yields the text") << "testConnection" << false << loadError;
    QTest::newRow("recoverNetworking yields normally") << "recoverNetworking" << false << QString();
}

void KorvexBridgeTest::failures()
{
    QFETCH(QString, operation);
    QFETCH(bool, raises);
    QFETCH(QString, folded);

    // Must stay the same text as in failures_data, since the rows that yield the text compare
    // against that copy.
    const QString loadError = QStringLiteral("Failed to load libkorvex.so: gone");
    FakeEngine engine;
    engine.fail(operation, loadError);
    KorvexBridge bridge(engine);
    const Outcome outcome = run(bridge, operation);
    if (raises) {
        QCOMPARE(outcome.raised, std::optional(loadError));
    } else {
        QVERIFY(!outcome.raised);
        QCOMPARE(outcome.value.value_or(QString()), folded);
    }
}

void KorvexBridgeTest::startSendsTheRequestJson()
{
    FakeEngine engine;
    KorvexBridge bridge(engine);
    const TunnelConfig config = sampleConfig();
    // No answer is scripted, and the start is still expected to count as a success, which means no
    // value.
    QVERIFY(!QCoro::waitFor(bridge.startTunnel(config)));
    QCOMPARE(engine.lastCall(QStringLiteral("startTunnel"))->args, QStringList{config.toJson()});
}

void KorvexBridgeTest::startLogLines_data()
{
    // A row fills either answer or failure and leaves the other empty, so the test body scripts
    // just one of them.
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<std::optional<QString>>("failure");
    QTest::addColumn<std::optional<QString>>("expected");
    QTest::addColumn<QStringList>("lines");

    const QString called =
        QStringLiteral("[korvex-ffi] startTunnel called with: edge.example.net:443 transport=obfs");
    // The returned value and the log differ here: the caller gets no value, while the log still
    // shows the empty answer as a pair of quotes.
    QTest::newRow("success") << std::optional<QString>(QString()) << std::optional<QString>()
                             << std::optional<QString>()
                             << QStringList{called, "[korvex-ffi] startTunnel result: \"\""};
    QTest::newRow("engine error text")
        << std::optional<QString>("TLS handshake failed") << std::optional<QString>()
        << std::optional<QString>("TLS handshake failed")
        << QStringList{called, "[korvex-ffi] startTunnel result: \"TLS handshake failed\""};
    // A raised error is logged under EXCEPTION and without quotes, which keeps it apart from an
    // error text that the engine returned.
    QTest::newRow("call raised")
        << std::optional<QString>() << std::optional<QString>("Failed to look up KorvexStartTunnel")
        << std::optional<QString>("Failed to look up KorvexStartTunnel")
        << QStringList{called,
                       "[korvex-ffi] startTunnel EXCEPTION: Failed to look up KorvexStartTunnel"};
}

void KorvexBridgeTest::startLogLines()
{
    QFETCH(std::optional<QString>, answer);
    QFETCH(std::optional<QString>, failure);
    QFETCH(std::optional<QString>, expected);
    QFETCH(QStringList, lines);

    FakeEngine engine;
    if (answer)
        engine.answer(QStringLiteral("startTunnel"), *answer);
    if (failure)
        engine.fail(QStringLiteral("startTunnel"), *failure);
    KorvexBridge bridge(engine);
    // Created right before the call so that the captured lines belong to this start alone.
    const Log::Tap tap;
    QCOMPARE(QCoro::waitFor(bridge.startTunnel(sampleConfig())), expected);
    // Compares the whole list, so an extra line or a changed order fails as well as a wrong text.
    QCOMPARE(tap.lines(), lines);
    // The config given to the start contains both values, so these checks would catch them in any
    // line the tap holds, whichever outcome the row scripts.
    QVERIFY(!tap.contains(psk));
    QVERIFY(!tap.contains(userId));
}

void KorvexBridgeTest::desktopStartLogsNothing()
{
    FakeEngine engine;
    engine.fail(QStringLiteral("startDesktopVPN"), QStringLiteral("boom"));
    KorvexBridge bridge(engine);
    const Log::Tap tap;
    // The failure still reaches the caller as text; unlike startTunnel, this start just writes
    // nothing about it.
    QCOMPARE(QCoro::waitFor(bridge.startDesktopVPN(sampleConfig())), std::optional<QString>("boom"));
    // Scripting an answer replaces the earlier failure, so the second start covers the successful
    // path on the same bridge.
    engine.answer(QStringLiteral("startDesktopVPN"), QString());
    QCOMPARE(QCoro::waitFor(bridge.startDesktopVPN(sampleConfig())), std::optional<QString>());
    QCOMPARE(tap.lines(), QStringList());
}

void KorvexBridgeTest::recoverNetworkingLogsFailure()
{
    FakeEngine engine;
    KorvexBridge bridge(engine);
    const Log::Tap tap;
    // Text returned by the engine is not treated as a failure here, so the log has to stay empty
    // after this first round.
    engine.answer(QStringLiteral("recoverNetworking"), QStringLiteral("some complaint"));
    QCoro::waitFor(bridge.recoverNetworking());
    QCOMPARE(tap.lines(), QStringList());

    engine.fail(QStringLiteral("recoverNetworking"), QStringLiteral("Failed to look up it"));
    QCoro::waitFor(bridge.recoverNetworking());
    // The tap has been open since before the first round, so a single line also proves that the
    // ignored text was not logged late.
    QCOMPARE(tap.lines(),
             QStringList{"[korvex-bridge] recoverNetworking failed: Failed to look up it"});
}

void KorvexBridgeTest::testConnectionExportChoice_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("exportName");
    QTest::addColumn<QStringList>("args");

    // Without both the "obfs" transport and a key, the short export gets just these three
    // arguments and the transport and key are not passed on.
    const QStringList three{"h:443", "sni.example", "chrome"};
    QTest::newRow("obfs with key: five arguments")
        << "obfs" << "k3y" << "testConnectionFull" << three + QStringList{"obfs", "k3y"};
    QTest::newRow("obfs without key") << "obfs" << "" << "testConnection" << three;
    QTest::newRow("tls with key") << "tls" << "k3y" << "testConnection" << three;
    // Upper case "OBFS" does not match, so even with a key the call goes to the short export.
    QTest::newRow("transport compared exactly") << "OBFS" << "k3y" << "testConnection" << three;
    QTest::newRow("defaults") << "" << "" << "testConnection" << three;
}

void KorvexBridgeTest::testConnectionExportChoice()
{
    QFETCH(QString, transport);
    QFETCH(QString, key);
    QFETCH(QString, exportName);
    QFETCH(QStringList, args);

    FakeEngine engine;
    // Scripts the export the row expects, so the latency of 7 checked below comes back when the
    // bridge picked that one.
    engine.answer(exportName, QStringLiteral(R"({"latency_ms":7})"));
    KorvexBridge bridge(engine);
    const ConnectionTestResult result = QCoro::waitFor(bridge.testConnection(
        QStringLiteral("h:443"), QStringLiteral("sni.example"), QStringLiteral("chrome"),
        transport, key));
    // The extra parentheses keep the comma inside the braces from splitting the macro argument in
    // two.
    QCOMPARE(result, (ConnectionTestResult{7, std::nullopt}));
    // One call in total rules out a bridge that tries one export and then falls back to the other.
    QCOMPARE(engine.calls().size(), 1);
    QCOMPARE(engine.calls().first().exportName, exportName);
    QCOMPARE(engine.calls().first().args, args);
    QVERIFY(engine.calls().first().thread != std::this_thread::get_id());
}

void KorvexBridgeTest::testConnectionResult_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("latency");
    QTest::addColumn<std::optional<QString>>("error");

    using Text = std::optional<QString>;
    QTest::newRow("latency only") << R"({"latency_ms":42})" << 42 << Text();
    // A latency of -1 stands for no measurement, so a missing, null or rejected number ends up the
    // same.
    QTest::newRow("error without latency") << R"({"error":"connection refused"})" << -1
                                           << Text("connection refused");
    // Zero is kept as a real latency and is not confused with a missing one; an error beside it
    // does not wipe it out.
    QTest::newRow("both") << R"({"latency_ms":0,"error":"slow"})" << 0 << Text("slow");
    QTest::newRow("nulls") << R"({"latency_ms":null,"error":null})" << -1 << Text();
    QTest::newRow("error not text is turned into text") << R"({"error":404})" << -1 << Text("404");
    QTest::newRow("empty answer") << "" << -1 << Text("No response");
    QTest::newRow("empty object") << "{}" << -1 << Text();
    // The number has a whole value but is written as a float, and that is enough to reject it. The
    // parse error then takes the place of the engine's error text.
    QTest::newRow("latency float") << R"({"latency_ms":12.0})" << -1
                                   << Text("\"latency_ms\" must be an integer");
    QTest::newRow("latency text") << R"({"latency_ms":"12"})" << -1
                                  << Text("\"latency_ms\" must be an integer");
    // 4294967296 is 2 to the power of 32. Cut down to a 32-bit int it would silently become 0, a
    // believable latency, so it has to be refused.
    QTest::newRow("latency beyond int") << R"({"latency_ms":4294967296})" << -1
                                        << Text("\"latency_ms\" is out of range");
    QTest::newRow("not an object") << "[42]" << -1 << Text("expected a JSON object");
}

void KorvexBridgeTest::testConnectionResult()
{
    QFETCH(QString, answer);
    QFETCH(int, latency);
    QFETCH(std::optional<QString>, error);

    FakeEngine engine;
    engine.answer(QStringLiteral("testConnection"), answer);
    KorvexBridge bridge(engine);
    const ConnectionTestResult result = QCoro::waitFor(bridge.testConnection(
        QStringLiteral("h:443"), QStringLiteral("sni"), QStringLiteral("chrome")));
    QCOMPARE(result.latencyMs, latency);
    QCOMPARE(result.error, error);
}

void KorvexBridgeTest::getStats_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<std::optional<TunnelStats>>("expected");

    using Stats = std::optional<TunnelStats>;
    QTest::newRow("empty text") << "" << Stats();
    // An object without any fields counts as no stats, not as stats full of zeros.
    QTest::newRow("empty object") << "{}" << Stats();
    QTest::newRow("bytes_up as text") << R"({"bytes_up":"12"})" << Stats();
    // One field of the wrong kind spoils the whole answer: bytes_up is valid here, yet nothing of
    // it is reported.
    QTest::newRow("extra key of wrong kind") << R"({"bytes_up":1,"active_streams":"3"})" << Stats();
    QTest::newRow("not JSON") << "stats unavailable" << Stats();
    QTest::newRow("array") << "[]" << Stats();
    QTest::newRow("good") << R"({"bytes_up":10,"bytes_down":20,"connected":true,"conn_state":"connected"})"
                          << Stats(TunnelStats{10, 20, true, QStringLiteral("connected")});
}

void KorvexBridgeTest::getStats()
{
    QFETCH(QString, answer);
    QFETCH(std::optional<TunnelStats>, expected);

    FakeEngine engine;
    engine.answer(QStringLiteral("getStats"), answer);
    KorvexBridge bridge(engine);
    QCOMPARE(bridge.getStats(), expected);
}

void KorvexBridgeTest::statsStreamFirstTickWaitsOneInterval()
{
    FakeEngine engine;
    KorvexBridge bridge(engine);
    QObject owner;
    // With an interval of one hour no regular tick can fall within the test, so a poll seen below
    // could only be an immediate first one.
    bridge.statsStream(&owner, std::chrono::hours(1));
    QCoreApplication::processEvents();
    QCOMPARE(engine.callCount(QStringLiteral("getStats")), 0);
}

void KorvexBridgeTest::statsStreamDropsEmptyTicks()
{
    FakeEngine engine;
    // Of these seven answers just the fifth and the last parse into stats. The other five must
    // produce no signal, so the first two signals carry 1 and 2.
    engine.queueStats({"", "{}", R"({"bytes_up":"1"})", "garbage", R"({"bytes_up":1})", "[]",
                       R"({"bytes_up":2})"});
    KorvexBridge bridge(engine);
    QObject owner;
    StatsStream *stream = bridge.statsStream(&owner, fastInterval);
    // The spy is attached before the event loop runs again, so it cannot miss the first tick.
    QSignalSpy spy(stream, &StatsStream::stats);
    QTRY_VERIFY_WITH_TIMEOUT(spy.size() >= 2, hangGuardMs);
    QCOMPARE(spy.at(0).at(0).value<TunnelStats>().bytesUp, qint64(1));
    QCOMPARE(spy.at(1).at(0).value<TunnelStats>().bytesUp, qint64(2));
    // The second signal comes from the seventh answer, so at least seven polls have happened by
    // now. More are possible, as the stream keeps running.
    QVERIFY(engine.callCount(QStringLiteral("getStats")) >= 7);
    const auto calls = engine.calls();
    // Stream polls must stay on the thread that runs the event loop, unlike the worker operations.
    QVERIFY(std::all_of(calls.cbegin(), calls.cend(), [](const FakeEngine::Call &call) {
        return call.thread == std::this_thread::get_id();
    }));
}

void KorvexBridgeTest::statsStreamNeverOverlapsItsListener()
{
    FakeEngine engine;
    engine.answer(QStringLiteral("getStats"), QStringLiteral(R"({"bytes_up":1})"));
    KorvexBridge bridge(engine);
    QObject owner;
    StatsStream *stream = bridge.statsStream(&owner, fastInterval);
    int ticks = 0;
    bool overlapped = false;
    connect(stream, &StatsStream::stats, &owner, [&] {
        ++ticks;
        // Taken inside the slot, after the poll that caused this tick, so any increase during the
        // wait below is a poll that overlapped the listener.
        const int before = engine.callCount(QStringLiteral("getStats"));
        // A listener that keeps the loop spinning for many intervals, as an
        // awaiting slot would; no poll may start meanwhile.
        QTest::qWait(int(fastInterval.count()) * 10);
        // Collected with an or, so one overlap is remembered even if later ticks behave.
        overlapped |= engine.callCount(QStringLiteral("getStats")) != before;
    });
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, hangGuardMs);
    QVERIFY(!overlapped);
}

void KorvexBridgeTest::statsStreamStopsWhenCancelledOrDeleted()
{
    FakeEngine engine;
    engine.answer(QStringLiteral("getStats"), QStringLiteral(R"({"bytes_up":1})"));
    KorvexBridge bridge(engine);
    QObject owner;

    StatsStream *cancelled = bridge.statsStream(&owner, fastInterval);
    // The stream cancels itself from its own first signal, so it gets to poll exactly once.
    connect(cancelled, &StatsStream::stats, cancelled, &StatsStream::cancel);
    // The QPointer turns null when the stream is deleted, which is what the wait below watches
    // for.
    QPointer<StatsStream> deleted = bridge.statsStream(&owner, fastInterval);
    // Deleting the stream from inside its own signal must be safe.
    connect(deleted, &StatsStream::stats, &owner, [&] { delete deleted.data(); });

    QTRY_VERIFY_WITH_TIMEOUT(!deleted && !cancelled->isActive(), hangGuardMs);
    const int polls = engine.callCount(QStringLiteral("getStats"));
    // One poll for each of the two streams: both were stopped by the first signal they sent.
    QCOMPARE(polls, 2);
    // A stream of the same pace started only now, on an engine of its own:
    // by its third tick a stopped stream that still ran would have polled.
    FakeEngine witnessEngine;
    witnessEngine.answer(QStringLiteral("getStats"), QStringLiteral(R"({"bytes_up":1})"));
    KorvexBridge witnessBridge(witnessEngine);
    QSignalSpy witnessTicks(witnessBridge.statsStream(&owner, fastInterval), &StatsStream::stats);
    QTRY_VERIFY_WITH_TIMEOUT(witnessTicks.size() >= 3, hangGuardMs);
    QCOMPARE(engine.callCount(QStringLiteral("getStats")), polls);
}

void KorvexBridgeTest::workerCallOutlivesItsCaller()
{
    FakeEngine engine;
    KorvexBridge bridge(engine);
    const Log::Tap tap;
    {
        // The caller gives up at once (as the start time limit does); the call
        // still runs to its end and its result is dropped quietly.
        QCoro::Task<std::optional<QString>> abandoned = bridge.startTunnel(sampleConfig());
        Q_UNUSED(abandoned);
    }
    // The result line is written after the engine call has returned, so waiting for it shows that
    // the call was carried through without a caller.
    QTRY_VERIFY_WITH_TIMEOUT(tap.contains(QStringLiteral("startTunnel result")), hangGuardMs);
    QCOMPARE(engine.callCount(QStringLiteral("startTunnel")), 1);
    // Giving up on a start must not make the bridge stop the tunnel by itself.
    QCOMPARE(engine.callCount(QStringLiteral("stopTunnel")), 0);
}

// Starts a QCoreApplication without any GUI, which the timers, signals and waitFor calls above
// need for their event loop.
QTEST_GUILESS_MAIN(KorvexBridgeTest)
#include "korvex_bridge_test.moc"
