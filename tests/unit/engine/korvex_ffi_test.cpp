/*
 * Runs the real KorvexFFI against a test library whose exports echo their arguments, return null
 * or broken UTF-8, are absent, or hang. MisbehavingControls reads that library's counters of
 * issued and freed texts and releases hanging starts. The counters are not reset between tests, so
 * the tests compare them before and after a call. Most cases use KorvexFFI directly; the hanging
 * start and the final run against the development engine go through KorvexBridge as well.
 */
#include "misbehaving_controls.h"
#include "support/temp_home.h"
#include "support/test_class.h"

#include "engine/engine_error.h"
#include "engine/korvex_bridge.h"
#include "engine/korvex_ffi.h"
#include "platform/native_library.h"
#include "util/log.h"

#include <QCoroTask>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Only a guard against a hang, never a measure of speed.
constexpr int ffiHangGuardMs = 20000;
// Started together while a start hangs, so these probes also show that several workers can run
// beside the stuck one.
constexpr int parallelTests = 6;
constexpr int racingThreads = 8;

// The build supplies this path. KorvexFFI wants a file name and a directory, so the two helpers
// below split it.
const QString misbehavingPath = QStringLiteral(KORVEX_MISBEHAVING_ENGINE_PATH);

QString misbehavingName()
{
    return QFileInfo(misbehavingPath).fileName();
}

QString misbehavingDir()
{
    return QFileInfo(misbehavingPath).absolutePath();
}

// The error text of a call that must raise, or a marker when it did not.
QString raisedBy(const std::function<void()> &call)
{
    try {
        call();
    } catch (const EngineError &error) {
        return error.text();
    }
    // Contains none of the fragments the tests look for, so a call that wrongly succeeds fails the
    // check with a readable message.
    return QStringLiteral("<did not raise>");
}

using Call = std::function<QString(KorvexFFI &)>;

} // namespace

// Lets a Call be stored in a test data column. The macro specialises a Qt template, so it has to
// stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Call)

class KorvexFfiTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void initLogsTheOutcome_data();
    void initLogsTheOutcome();
    void foundBesideTheExecutable();
    void libraryAddedLaterLoadsOnNextUse();
    void missingExportRaisesOnlyForItself();
    void nullResultRaises();
    void malformedUtf8Raises_data();
    void malformedUtf8Raises();
    void argumentsAndResultsCrossIntact_data();
    void argumentsAndResultsCrossIntact();
    void firstUseFromManyThreads();
    void hungStartBlocksNothing();
    void developmentEngine();

private:
    std::unique_ptr<MisbehavingControls> _controls;
    // Kept until the end of the run: a start still hanging in the library
    // will touch them once it is released.
    std::unique_ptr<KorvexFFI> _hungFfi;
    // Refers to _hungFfi and is declared after it, so that it is destroyed first.
    std::unique_ptr<KorvexBridge> _hungBridge;
    // Empty until hungStartBlocksNothing has run, which cleanupTestCase allows for.
    std::optional<QCoro::Task<std::optional<QString>>> _hungStart;
};

void KorvexFfiTest::initTestCase()
{
    QVERIFY2(QFileInfo::exists(misbehavingPath), qPrintable(misbehavingPath));
    // Opened by full path, independently of the KorvexFFI objects under test, and kept for the
    // whole run because the tests read its counters.
    _controls = std::make_unique<MisbehavingControls>(misbehavingPath);
    QVERIFY2(_controls->isValid(), qPrintable(_controls->error()));
    // The test library must not be reachable by bare name, or the "beside the
    // executable" cases would prove nothing.
    QVERIFY(!NativeLibrary::open(misbehavingName()));
}

void KorvexFfiTest::cleanupTestCase()
{
    if (!_controls || !_controls->isValid())
        return;
    // When hungStartBlocksNothing passes, it has released the start itself. This covers a run
    // where one of its checks returned early and left the start waiting, since the members must
    // not be destroyed under it.
    _controls->releaseStarts();
    QTRY_VERIFY_WITH_TIMEOUT(!_hungStart || _hungStart->isReady(), ffiHangGuardMs);
}

void KorvexFfiTest::initLogsTheOutcome_data()
{
    QTest::addColumn<bool>("present");
    QTest::newRow("present beside the executable") << true;
    QTest::newRow("absent everywhere") << false;
}

void KorvexFfiTest::initLogsTheOutcome()
{
    QFETCH(bool, present);
    QTemporaryDir empty;
    const QString dir = present ? misbehavingDir() : empty.path();
    // In the absent case the directory is a fresh empty one, so neither the bare name nor the full
    // path leads to a library.
    KorvexFFI ffi(misbehavingName(), dir);

    const Log::Tap tap;
    ffi.init();
    // One init writes one line, whichever way the load goes.
    QCOMPARE(tap.lines().size(), 1);
    const QString line = tap.lines().first();
    if (present) {
        QVERIFY2(line.startsWith(QStringLiteral("[korvex-ffi] dylib loaded: ")), qPrintable(line));
        QVERIFY2(line.contains(misbehavingPath), qPrintable(line));
    } else {
        QVERIFY2(line.startsWith(QStringLiteral("[korvex-ffi] dylib load FAILED: ")), qPrintable(line));
        // Both attempts are accounted for: the bare name and the full path.
        QVERIFY2(line.contains(dir + QLatin1Char('/') + misbehavingName()), qPrintable(line));
        // The full path checked above supplies just one occurrence of the name, so the message has
        // to mention it at least twice more.
        QVERIFY2(line.count(misbehavingName()) >= 3, qPrintable(line));
    }
}

void KorvexFfiTest::foundBesideTheExecutable()
{
    QTemporaryDir executableDir;
    const QString copy = executableDir.filePath(misbehavingName());
    // The copy lives in its own directory, so the path in the log shows that this file was loaded
    // and not the original.
    QVERIFY(QFile::copy(misbehavingPath, copy));
    KorvexFFI ffi(misbehavingName(), executableDir.path());

    const Log::Tap tap;
    ffi.init();
    QVERIFY2(tap.contains(QStringLiteral("dylib loaded: ") + copy), qPrintable(tap.lines().join('\n')));
    QVERIFY(ffi.getStats().contains(QStringLiteral("bytes_up")));
}

void KorvexFfiTest::libraryAddedLaterLoadsOnNextUse()
{
    QTemporaryDir executableDir;
    KorvexFFI ffi(misbehavingName(), executableDir.path());
    // Must return normally although the library is absent; the error is raised later, by the call
    // that needs it.
    ffi.init();

    // Two rounds, to show that a repeated call reports the load failure again and does not end in
    // some other error.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QString error = raisedBy([&] { ffi.getStats(); });
        QVERIFY2(error.startsWith(QStringLiteral("Failed to load")), qPrintable(error));
    }
    QVERIFY(QFile::copy(misbehavingPath, executableDir.filePath(misbehavingName())));
    // The same object recovers without another init(), so a failed load must not be remembered as
    // final.
    QVERIFY(ffi.getStats().contains(QStringLiteral("bytes_up")));
}

void KorvexFfiTest::missingExportRaisesOnlyForItself()
{
    KorvexFFI ffi(misbehavingName(), misbehavingDir());
    // The working export is called after the failing one in both rounds, so neither the first
    // failure nor a remembered one may affect it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QString error = raisedBy([&] { ffi.stopTunnel(); });
        QVERIFY2(error.contains(QStringLiteral("KorvexStopTunnel")), qPrintable(error));
        QCOMPARE(ffi.setKillSwitch(true), QStringLiteral("on"));
    }
}

void KorvexFfiTest::nullResultRaises()
{
    KorvexFFI ffi(misbehavingName(), misbehavingDir());
    const int freedBefore = _controls->freedCount();
    const QString error = raisedBy([&] { ffi.getConnectionState(); });
    QVERIFY2(error.contains(QStringLiteral("KorvexGetConnectionState")), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("null")), qPrintable(error));
    // A null result leaves nothing to release, so the counter of freed texts must not move.
    QCOMPARE(_controls->freedCount(), freedBefore);
}

void KorvexFfiTest::malformedUtf8Raises_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QString>("exportName");

    QTest::newRow("stray continuation, cut sequence")
        << Call([](KorvexFFI &ffi) { return ffi.getListenAddr(); }) << "KorvexGetListenAddr";
    QTest::newRow("encoded surrogate")
        << Call([](KorvexFFI &ffi) { return ffi.getPolicyStatus(); }) << "KorvexGetPolicyStatus";
}

void KorvexFfiTest::malformedUtf8Raises()
{
    QFETCH(Call, call);
    QFETCH(QString, exportName);

    KorvexFFI ffi(misbehavingName(), misbehavingDir());
    // The counters cover the whole run, so only the change around this one call says anything
    // about it.
    const int issuedBefore = _controls->issuedCount();
    const int freedBefore = _controls->freedCount();
    const QString error = raisedBy([&] { call(ffi); });
    QVERIFY2(error.contains(exportName) && error.contains(QStringLiteral("UTF-8")), qPrintable(error));
    // The rejected text still went back to the engine, exactly once.
    QCOMPARE(_controls->issuedCount() - issuedBefore, 1);
    QCOMPARE(_controls->freedCount() - freedBefore, 1);
}

void KorvexFfiTest::argumentsAndResultsCrossIntact_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QString>("expected");

    // The characters take two, three and four bytes in UTF-8, and the emoji is also a surrogate
    // pair in a QString, so a conversion that handles just the simpler cases would be noticed.
    const QString request = QStringLiteral(R"({"server":"сервер.example:443","sni":"日本.jp","emoji":"🛡"})");
    QTest::newRow("request JSON, non-ASCII both ways")
        << Call([request](KorvexFFI &ffi) { return ffi.startDesktopVPN(request); }) << request;
    QTest::newRow("text argument")
        << Call([](KorvexFFI &ffi) { return ffi.setDnsUpstream(QStringLiteral("dns.пример:53")); })
        << "dns.пример:53";
    QTest::newRow("flag true is 1") << Call([](KorvexFFI &ffi) { return ffi.setKillSwitch(true); }) << "on";
    QTest::newRow("flag false is 0") << Call([](KorvexFFI &ffi) { return ffi.setKillSwitch(false); }) << "off";
    // The library joins its arguments with bars, so swapped or shifted ones would show: "h:1",
    // "s", "fp" must come back as h:1|s|fp.
    QTest::newRow("three texts in order")
        << Call([](KorvexFFI &ffi) { return ffi.testConnection("h:1", "s", "fp"); })
        << R"({"latency_ms":3,"error":"h:1|s|fp"})";
    QTest::newRow("five texts in order")
        << Call([](KorvexFFI &ffi) { return ffi.testConnectionFull("h:1", "s", "fp", "obfs", "k"); })
        << "h:1|s|fp|obfs|k";
    QTest::newRow("text then flag")
        << Call([](KorvexFFI &ffi) { return ffi.setPolicyCategoryEnabled("ads", true); }) << "ads=1";
    // The flag false arrives as 0 and is followed directly by the text, which gives 0["x"].
    QTest::newRow("flag then text")
        << Call([](KorvexFFI &ffi) { return ffi.setUserPolicyOverlay(false, R"(["x"])"); })
        << R"(0["x"])";
    // The echo puts the argument in brackets, so "[]" means that the export received an empty
    // text.
    QTest::newRow("install passes the empty text")
        << Call([](KorvexFFI &ffi) { return ffi.installAutostart(); }) << "[]";
    QTest::newRow("no arguments, empty result")
        << Call([](KorvexFFI &ffi) { return ffi.refreshPolicy(); }) << "";
    // Turned into text because a Call has to return a QString.
    QTest::newRow("integer result: non-zero is installed")
        << Call([](KorvexFFI &ffi) { return ffi.isAutostartInstalled() ? QStringLiteral("yes") : QStringLiteral("no"); })
        << "yes";
}

void KorvexFfiTest::argumentsAndResultsCrossIntact()
{
    QFETCH(Call, call);
    QFETCH(QString, expected);

    KorvexFFI ffi(misbehavingName(), misbehavingDir());
    const int issuedBefore = _controls->issuedCount();
    const int freedBefore = _controls->freedCount();
    QCOMPARE(call(ffi), expected);
    // Every text result is released once; the integer export has none.
    QCOMPARE(_controls->freedCount() - freedBefore, _controls->issuedCount() - issuedBefore);
}

void KorvexFfiTest::firstUseFromManyThreads()
{
    // Threads released together all race to load the library and look up
    // the same exports; every one must get a proper answer.
    KorvexFFI ffi(misbehavingName(), misbehavingDir());
    const int issuedBefore = _controls->issuedCount();
    const int freedBefore = _controls->freedCount();
    std::latch ready(racingThreads);
    // Sized in advance so that each thread writes to its own element; the vector never grows while
    // they run, and no lock is needed.
    std::vector<QString> answers(racingThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < racingThreads; ++i) {
        threads.emplace_back([&, i] {
            // Holds each thread until all eight have arrived, which makes their first calls fall
            // as close together as possible.
            ready.arrive_and_wait();
            // An exception leaving a std::thread would end the whole process, so the error text is
            // stored as the answer and fails the check below instead.
            try {
                answers[std::size_t(i)] = ffi.getStats();
            } catch (const EngineError &error) {
                answers[std::size_t(i)] = error.text();
            }
        });
    }
    // Joined before any check, because a failing check returns from the function and would destroy
    // threads that are still joinable.
    for (std::thread &thread : threads)
        thread.join();
    for (const QString &answer : answers)
        QVERIFY2(answer.contains(QStringLiteral("bytes_up")), qPrintable(answer));
    QCOMPARE(_controls->issuedCount() - issuedBefore, racingThreads);
    QCOMPARE(_controls->freedCount() - freedBefore, racingThreads);
}

void KorvexFfiTest::hungStartBlocksNothing()
{
    // Kept in members, not locals, because a failing check below returns early while the library
    // may still be inside the start.
    _hungFfi = std::make_unique<KorvexFFI>(misbehavingName(), misbehavingDir());
    _hungBridge = std::make_unique<KorvexBridge>(*_hungFfi);
    TunnelConfig config;
    config.server = QStringLiteral("edge.example:443");
    _hungStart = _hungBridge->startTunnel(config);
    // Waits until the library itself reports the start as stuck; before that, the checks below
    // could pass without anything hanging.
    QTRY_COMPARE_WITH_TIMEOUT(_controls->startsWaiting(), 1, ffiHangGuardMs);

    // Inline queries and other workers go on while the start hangs.
    const std::optional<TunnelStats> stats = _hungBridge->getStats();
    QVERIFY(stats);
    QCOMPARE(stats->bytesDown, qint64(7));
    // The probes are all started before the first one is awaited, so they are in flight together.
    std::vector<QCoro::Task<ConnectionTestResult>> tests;
    for (int i = 0; i < parallelTests; ++i) {
        tests.push_back(_hungBridge->testConnection(QStringLiteral("h:%1").arg(i),
                                                    QStringLiteral("s"), QStringLiteral("fp")));
    }
    for (int i = 0; i < parallelTests; ++i) {
        const ConnectionTestResult result = QCoro::waitFor(tests[std::size_t(i)]);
        QCOMPARE(result.latencyMs, 3);
        // The index travels through the echo, so probe 2 must get "h:2|s|fp" and not the answer of
        // a neighbour.
        QCOMPARE(result.error, std::optional(QStringLiteral("h:%1|s|fp").arg(i)));
    }
    // Confirms that the start was still stuck while everything above completed.
    QVERIFY(!_hungStart->isReady());
    QCOMPARE(_controls->startsWaiting(), 1);

    _controls->releaseStarts();
    // Once released, the start ends like any successful one: an empty text from the library
    // becomes no value.
    QCOMPARE(QCoro::waitFor(*_hungStart), std::optional<QString>());
}

void KorvexFfiTest::developmentEngine()
{
    const QString simPath = qEnvironmentVariable("KORVEX_ENGINE_SIM_PATH");
    // An unset variable gives an empty path and fails here; the test is skipped just for a library
    // that loads but lacks its exports.
    QVERIFY2(QFileInfo::exists(simPath), qPrintable(simPath));
    const NativeLibrary::Result probe = NativeLibrary::open(simPath);
    QVERIFY2(probe, qPrintable(probe.error));
    if (!NativeLibrary::symbol(probe.pointer, "KorvexGetStats"))
        QSKIP("the development engine does not export its functions yet");

    const TempHome home;
    KorvexFFI ffi(QFileInfo(simPath).fileName(), QFileInfo(simPath).absolutePath());
    const Log::Tap tap;
    ffi.init();
    QVERIFY2(tap.contains(QStringLiteral("[korvex-ffi] dylib loaded: ")),
             qPrintable(tap.lines().join('\n')));

    KorvexBridge bridge(ffi);
    // The stats may be missing at this point, so the result is ignored and the call merely has to
    // return without raising.
    bridge.getStats();
    QVERIFY(!bridge.getConnectionState().isEmpty());
    // No tunnel was started, so there is no address to report.
    QCOMPARE(bridge.getListenAddr(), QString());
    // Port 1 on loopback has no listener: the probe must fail, not hang.
    const ConnectionTestResult result = QCoro::waitFor(
        bridge.testConnection(QStringLiteral("127.0.0.1:1"), QStringLiteral("localhost"),
                              QStringLiteral("chrome")));
    QCOMPARE(result.latencyMs, -1);
    QVERIFY(result.error.has_value());
}

KORVEX_TEST_GUILESS_MAIN(KorvexFfiTest)
#include "korvex_ffi_test.moc"
