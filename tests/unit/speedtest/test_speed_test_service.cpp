/*
 * Runs the speed test service against a scripted proxy and endpoint and checks the protocol bytes,
 * the measured figures, the reported progress and the stored history. A Stand holds the whole
 * setup; its run() starts a test, turns a local event loop until the run closes and returns what
 * arrived as an Outcome. Most cases use a fake clock that the endpoint moves with the traffic,
 * which makes rates exact. Two cases put the run on its own thread with a sped-up real clock and
 * so check order and threads, not exact speeds. The last cases cover reading and writing results
 * without a run.
 */
#include "scripted_endpoint.h"
#include "scripted_socks_server.h"

#include "engine/korvex_bridge.h"
#include "speedtest/speed_test_run.h"
#include "speedtest/speed_test_service.h"
#include "support/fake_engine.h"
#include "support/memory_preference_store.h"
#include "support/test_class.h"

#include <QTcpServer>
#include <QEventLoop>
#include <QSet>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <ctime>
#include <memory>

using namespace std::chrono_literals;
using Download = ScriptedEndpoint::Download;

// Lets downloadEnds_data put the enum into a test column and QFETCH take it out again.
Q_DECLARE_METATYPE(ScriptedEndpoint::Download)

namespace {

// Only there so that a fault cannot hang the run; no case comes near it.
constexpr int kRunLimitMs = 60'000;
constexpr qint64 kBlock = 64 * 1024;

// Takes ints so that values above 0x7F need no cast in the callers' lists, and keeps zero bytes,
// at which a plain C string would end.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// The CONNECT the service is expected to send: version, command, a reserved byte, address type 1
// for IPv4, four address bytes and a big-endian port. The port's high byte is fixed at 0, so this
// holds for ports up to 255.
QByteArray connectRequest(int port)
{
    return bytes({0x05, 0x01, 0x00, 0x01, 0xC6, 0x12, 0x00, 0x01, 0x00, port});
}

// Decimal megabits: eight blocks of 65,536 bytes in 8 s are 4,194,304 bits, which gives 0.524288.
double mbps(qint64 bytes, double seconds)
{
    return double(bytes) * 8 / 1'000'000 / seconds;
}

struct Outcome
{
    QList<SpeedTestProgress> events;
    QList<std::chrono::microseconds> eventTimes;
    QList<SpeedTestResult> results;
    bool closed = false;
    // Where the result handler and the progress listener were called.
    QSet<QThread *> threads;

    // An empty list yields a default event, since QList::last() requires at least one element; the
    // comparison in the test then fails in the ordinary way.
    SpeedTestProgress last() const { return events.isEmpty() ? SpeedTestProgress{} : events.last(); }
    // Leaves out events with a zero rate, such as the one that opens a phase, so what remains are
    // measurements.
    QList<SpeedTestProgress> of(SpeedTestPhase phase) const
    {
        QList<SpeedTestProgress> matching;
        for (const auto &event : events)
            if (event.phase == phase && event.rate > 0)
                matching.append(event);
        return matching;
    }
};

// The host's clock, running twenty times fast: a run on its own thread,
// which no endpoint can move a clock in step with, still passes its eight
// seconds of upload in less than half a second.
class QuickClock final : public Clock
{
public:
    // Calendar time keeps its real pace; what runs fast is the steady clock, by which spans are
    // measured.
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    std::chrono::microseconds steady() const override { return Clock::system().steady() * 20; }
};

// The service wired to a scripted SOCKS server and endpoint, on a fake clock
// that the endpoint moves in step with the bytes it passes, so the run stays
// on the test's loop and takes turns with it.
struct Stand
{
    Stand()
        : endpoint(clock)
    {
        timing.clock = &clock;
        timing.pingGap = 0ms;
        timing.ownThread = false;
        socks.onConnected = [this](QTcpSocket *socket, quint16 port) { endpoint.serve(socket, port); };
    }

    // The run on its own thread, as in the product, on a quick real clock.
    void measureOnOwnThread()
    {
        timing.clock = &quickClock;
        timing.ownThread = true;
    }

    // The service is built on first use with the timing as it then stands. A test therefore
    // adjusts `timing`, or calls measureOnOwnThread, before its first run() or service() call.
    SpeedTestService &service()
    {
        if (!_service)
            _service = std::make_unique<SpeedTestService>(bridge, preferences, timing);
        return *_service;
    }

    // Both lambdas write into the local outcome by reference, so the loop below has to run until
    // the stream closes. The progress listener is attached after the service's run() has returned;
    // finding the opening latency event first in the list thus relies on nothing being reported
    // before the loop turns.
    Outcome run(const QString &listen, const QString &label = QStringLiteral("de1.korvex.net"))
    {
        Outcome outcome;
        SpeedTestRun *stream = service().run(listen, label, label + QStringLiteral(":443"),
                                             [&](const SpeedTestResult &r) {
                                                 outcome.results.append(r);
                                                 outcome.threads.insert(QThread::currentThread());
                                             });
        // Connected without a context object, the listener is called directly on whichever thread
        // emits the signal. That is what makes `threads` a true record: a progress signal raised
        // on the run's own thread would show up there.
        QObject::connect(stream, &SpeedTestRun::progress, [&](const SpeedTestProgress &event) {
            outcome.events.append(event);
            outcome.eventTimes.append(clock.steady());
            outcome.threads.insert(QThread::currentThread());
        });
        // A plain event loop: QTest::qWaitFor naps between its passes, which
        // would add up to seconds over the hundreds of hops of a run.
        QEventLoop loop;
        QObject::connect(stream, &SpeedTestRun::closed, &loop, [&] {
            outcome.closed = true;
            loop.quit();
        });
        QTimer::singleShot(kRunLimitMs, &loop, &QEventLoop::quit);
        loop.exec();
        // On a timeout the outcome is returned as far as it got, with `closed` false, and the
        // checks in the test decide what that means.
        if (!outcome.closed)
            qWarning("the run did not end");
        return outcome;
    }

    Outcome run() { return run(socks.listen()); }

    void dropService() { _service.reset(); }

    FakeClock clock;
    QuickClock quickClock;
    SpeedTestTiming timing;
    ScriptedSocksServer socks;
    ScriptedEndpoint endpoint;
    FakeEngine engine;
    KorvexBridge bridge{engine};
    MemoryPreferenceStore preferences;

private:
    // Declared last and so destroyed first, while the clocks, the proxy, the bridge and the
    // preferences it was built on still exist.
    std::unique_ptr<SpeedTestService> _service;
};

} // namespace

class SpeedTestServiceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void successfulRunSpeaksSocksAndStoresTheResult();
    void failuresEndTheRunAndStoreNothing_data();
    void failuresEndTheRunAndStoreNothing();
    void latencyAndJitter_data();
    void latencyAndJitter();
    void downloadEnds_data();
    void downloadEnds();
    void downloadReportsWindowsAtMostFourTimesASecond();
    void uploadUsesTheEndpointsCount_data();
    void uploadUsesTheEndpointsCount();
    void anUploadTheEndpointCutShortIsAnError();
    void aRunOnItsOwnThreadReportsOnTheCallersLoop();
    void aServiceGoneMidRunEndsItsConnections();
    void historyKeepsTheLatestTenNewestFirst();
    void historyOutOfReachIsNotOverwritten();
    void readingTheStoredHistory_data();
    void readingTheStoredHistory();
    void storedTimeReadsBackExactly_data();
    void storedTimeReadsBackExactly();
    void storedFormKeepsKeyOrderAndFloats();
};

// A zone that changes its clocks twice a year, so that local times can repeat.
void SpeedTestServiceTest::initTestCase()
{
    // Set before the first case, with tzset() making the C library read it again. The expected
    // offset of +01:00 in the stored form and the repeated hour in October both depend on this
    // zone, whatever the machine's own is.
    qputenv("TZ", "Europe/Berlin");
    tzset();
}

void SpeedTestServiceTest::successfulRunSpeaksSocksAndStoresTheResult()
{
    Stand stand;
    // Thirteen probes are answered. The first, at 5 ms, is the warm-up, and the twelve that follow
    // at 10 ms give a latency of 10 with no jitter.
    stand.endpoint.script.echoDelaysMs = {5, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
    const Outcome outcome = stand.run();

    QCOMPARE(stand.socks.greetings(), QList<QByteArray>(3, bytes({0x05, 0x01, 0x00})));
    // One connection per phase, in the order of the run: port 3 reaches the echo, 1 the download
    // and 2 the upload, as ScriptedEndpoint::serve assigns them.
    QCOMPARE(stand.socks.requests(), (QList<QByteArray>{connectRequest(3), connectRequest(1), connectRequest(2)}));
    QCOMPARE(stand.endpoint.headers(),
             (QList<QByteArray>{bytes({1, 3, 0, 0}), bytes({1, 8, 0, 0}), bytes({1, 8, 0, 0})}));

    QCOMPARE(outcome.results.size(), 1);
    const SpeedTestResult result = outcome.results.first();
    QVERIFY(!result.failed());
    QCOMPARE(result.serverLabel, QStringLiteral("de1.korvex.net"));
    QCOMPARE(result.serverAddress, QStringLiteral("de1.korvex.net:443"));
    QCOMPARE(result.sample.latencyMs, 10.0);
    QCOMPARE(result.sample.jitterMs, 0.0);
    // The endpoint moves the clock 1 s per block and stops it after eight, so the phase measures
    // exactly 8 s.
    QCOMPARE(result.sample.uploadMbps, mbps(8 * kBlock, 8));

    // Each phase opens with an event whose rate and fraction are zero, and the closing event has
    // the same form.
    QCOMPARE(outcome.events.first(), (SpeedTestProgress{SpeedTestPhase::latency, 0, 0}));
    QVERIFY(outcome.events.contains(SpeedTestProgress{SpeedTestPhase::download, 0, 0}));
    QVERIFY(outcome.events.contains(SpeedTestProgress{SpeedTestPhase::upload, 0, 0}));
    QCOMPARE(outcome.last(), (SpeedTestProgress{SpeedTestPhase::done, 0, 0}));
    for (const auto &event : outcome.of(SpeedTestPhase::upload))
        QVERIFY(event.fraction > 0 && event.fraction <= 1);

    // Read back through the service, so the comparison covers both writing and parsing.
    const QList<SpeedTestResult> history = stand.service().loadHistory();
    QCOMPARE(history.size(), 1);
    QCOMPARE(history.first().sample, result.sample);
    QCOMPARE(history.first().serverAddress, result.serverAddress);
}

void SpeedTestServiceTest::failuresEndTheRunAndStoreNothing_data()
{
    QTest::addColumn<QString>("listen");
    QTest::addColumn<QByteArray>("greetingReply");
    QTest::addColumn<QByteArray>("connectReply"); // empty: close without answering
    QTest::addColumn<QString>("error");

    const QByteArray noAuth = bytes({0x05, 0x00});
    const QByteArray ok = ScriptedSocksServer::success();
    QTest::newRow("greeting refused") << QString() << bytes({0x05, 0x02}) << ok
                                      << QStringLiteral("SOCKS5 no-auth not accepted");
    QTest::newRow("connect rep=5") << QString() << noAuth << bytes({0x05, 0x05, 0, 1, 0, 0, 0, 0, 0, 0})
                                   << QStringLiteral("SOCKS5 CONNECT failed (rep=5)");
    // Here the connection closes with no reply at all, and in the next row after three of the ten
    // bytes. Both count as having no reply code, reported as -1, although the short reply has a
    // success code in its second byte.
    QTest::newRow("closed before the reply") << QString() << noAuth << QByteArray()
                                             << QStringLiteral("SOCKS5 CONNECT failed (rep=-1)");
    QTest::newRow("short reply") << QString() << noAuth << bytes({0x05, 0x00, 0x00})
                                 << QStringLiteral("SOCKS5 CONNECT failed (rep=-1)");
    // From here on the listen text itself is at fault. Such a run never gets to the scripted
    // proxy, so the two reply columns have no effect.
    QTest::newRow("no colon") << "127.0.0.1" << noAuth << ok
                              << QStringLiteral("invalid SOCKS listen \"127.0.0.1\"");
    QTest::newRow("two colons") << "127.0.0.1:1080:1" << noAuth << ok
                                << QStringLiteral("invalid SOCKS listen \"127.0.0.1:1080:1\"");
    QTest::newRow("port 0") << "127.0.0.1:0" << noAuth << ok
                            << QStringLiteral("invalid SOCKS port \"127.0.0.1:0\"");
    QTest::newRow("port abc") << "127.0.0.1:abc" << noAuth << ok
                              << QStringLiteral("invalid SOCKS port \"127.0.0.1:abc\"");
    // Does not fit 16 bits. Cut down to them it would become 70,000 - 65,536 = 4,464, a port that
    // looks valid, so the range has to be checked before any conversion.
    QTest::newRow("port beyond 65535") << "127.0.0.1:70000" << noAuth << ok
                                       << QStringLiteral("invalid SOCKS port \"127.0.0.1:70000\"");
}

void SpeedTestServiceTest::failuresEndTheRunAndStoreNothing()
{
    QFETCH(QString, listen);
    QFETCH(QByteArray, greetingReply);
    QFETCH(QByteArray, connectReply);
    QFETCH(QString, error);

    Stand stand;
    stand.socks.greetingReply = greetingReply;
    stand.socks.connectReply = connectReply.isEmpty() ? std::nullopt : std::optional(connectReply);
    const Outcome outcome = stand.run(listen.isEmpty() ? stand.socks.listen() : listen);

    QCOMPARE(outcome.results.size(), 1);
    // Compares the whole sample, so a failed run must also carry none of the figures it may have
    // gathered.
    QCOMPARE(outcome.results.first().sample, SpeedTestSample::failed(error));
    QCOMPARE(outcome.last(), (SpeedTestProgress{SpeedTestPhase::error, 0, 0}));
    QVERIFY(outcome.closed);
    // A failure must not even create the history key.
    QVERIFY(!stand.preferences.contains(SpeedTestService::historyKey));
}

void SpeedTestServiceTest::latencyAndJitter_data()
{
    QTest::addColumn<QList<int>>("delaysMs");
    QTest::addColumn<int>("replies");
    QTest::addColumn<double>("latency");
    QTest::addColumn<double>("jitter");

    // The first probe warms up and is never counted.
    QTest::newRow("20, 30, 25") << QList<int>{500, 20, 30, 25} << 4 << 25.0 << 2.5;
    // With the warm-up alone there is nothing to measure, which gives zeros and no failure. In the
    // row above, 20, 30 and 25 have 25 as both mean and median; the steps between neighbours are
    // 10 and 5, each 2.5 away from their mean of 7.5, which agrees with the expected jitter.
    QTest::newRow("warm-up only") << QList<int>{500} << 1 << 0.0 << 0.0;
    QTest::newRow("one recorded") << QList<int>{500, 40} << 2 << 40.0 << 0.0;
    // The 9 is the warm-up. Six 10s and six 12s give 11, and since neighbours always differ by 2
    // the steps do not vary, so the jitter is 0 although the delays themselves do.
    QTest::newRow("all thirteen") << QList<int>{9, 10, 12, 10, 12, 10, 12, 10, 12, 10, 12, 10, 12} << 13
                                  << 11.0 << 0.0;
}

void SpeedTestServiceTest::latencyAndJitter()
{
    QFETCH(QList<int>, delaysMs);
    QFETCH(int, replies);
    QFETCH(double, latency);
    QFETCH(double, jitter);

    Stand stand;
    stand.endpoint.script.echoDelaysMs = delaysMs;
    // The echo closes after this many answers, so the run has to settle for the probes it got back
    // and still go on to the other phases.
    stand.endpoint.script.echoReplies = replies;
    const Outcome outcome = stand.run();

    QCOMPARE(outcome.results.size(), 1);
    QVERIFY2(!outcome.results.first().failed(), qPrintable(*outcome.results.first().sample.error));
    QCOMPARE(outcome.results.first().sample.latencyMs, latency);
    QCOMPARE(outcome.results.first().sample.jitterMs, jitter);
}

void SpeedTestServiceTest::downloadEnds_data()
{
    QTest::addColumn<Download>("download");
    QTest::addColumn<int>("capMs");
    QTest::addColumn<double>("downloadMbps");
    QTest::addColumn<bool>("clientLeftEarly");

    // Chunks of 12,500 bytes every 100 ms on the clock: exactly 1 Mbit/s.
    QTest::newRow("thirty chunks then the end") << Download::chunksThenClose << kRunLimitMs << 1.0 << false;
    // No data in 8 s is a measured speed of zero, not an error.
    QTest::newRow("silent, closed after 8 s") << Download::silentThenClose << kRunLimitMs << 0.0 << false;
    // At 100 ms per chunk, 12 s are 120 chunks. The endpoint would go on sending, so it is the
    // client that has to leave, which the last column records.
    QTest::newRow("never closes: ends after 12 s") << Download::streamForever << kRunLimitMs << 1.0 << true;
    // Neither bytes nor the fake clock move here, so no deadline on that clock can be reached; the
    // 100 ms cap is what ends the phase. The other rows set the cap high enough to stay out of the
    // way.
    QTest::newRow("silent, never closes: the cap") << Download::silentForever << 100 << 0.0 << true;
}

void SpeedTestServiceTest::downloadEnds()
{
    QFETCH(Download, download);
    QFETCH(int, capMs);
    QFETCH(double, downloadMbps);
    QFETCH(bool, clientLeftEarly);

    Stand stand;
    // Set before run(), which builds the service from this timing.
    stand.timing.downloadCap = std::chrono::milliseconds(capMs);
    stand.endpoint.script.download = download;
    stand.endpoint.script.chunkCount = 30;
    const Outcome outcome = stand.run();

    QCOMPARE(outcome.results.size(), 1);
    const SpeedTestSample sample = outcome.results.first().sample;
    QVERIFY2(!sample.error, qPrintable(sample.error.value_or(QString())));
    // A chunk may still be on its way when the data is cut off at the
    // deadline: one chunk in 120 is the whole allowance.
    QVERIFY2(qAbs(sample.downloadMbps - downloadMbps) <= downloadMbps / 100,
             qPrintable(QString::number(sample.downloadMbps)));
    // The allowance above is a hundredth of the expected rate, so for these rows it is nothing and
    // the average was exactly 0; the peak has to agree with it.
    if (downloadMbps == 0)
        QCOMPARE(sample.downloadPeakMbps, 0.0);
    // The run goes on to the upload either way.
    QCOMPARE(sample.uploadMbps, mbps(8 * kBlock, 8));
    QCOMPARE(stand.endpoint.downloadClientLeft(), clientLeftEarly);
}

void SpeedTestServiceTest::downloadReportsWindowsAtMostFourTimesASecond()
{
    Stand stand;
    stand.endpoint.script.download = Download::chunksThenClose;
    // Eighty chunks at 40 ms cover 3.2 s. The first multiple of 40 ms that reaches 250 ms is 280
    // ms, so about eleven reports fit, well over the five asked for below.
    stand.endpoint.script.chunkCount = 80;
    stand.endpoint.script.chunkStep = 40ms;
    stand.endpoint.script.chunkBytes = 10'000; // 2 Mbit/s
    const Outcome outcome = stand.run();

    std::optional<std::chrono::microseconds> previous;
    int reports = 0;
    // Walks by index because events and eventTimes are parallel lists: entry i of one belongs to
    // entry i of the other.
    for (qsizetype i = 0; i < outcome.events.size(); ++i) {
        const SpeedTestProgress &event = outcome.events[i];
        if (event.phase != SpeedTestPhase::download || event.rate == 0)
            continue;
        // Reports are counted and spaced by the fake clock, not by real time; the event that opens
        // the phase has no rate and was skipped, as it may lie close to the first window.
        ++reports;
        QVERIFY(event.fraction > 0 && event.fraction <= 0.4);
        if (previous)
            QVERIFY(outcome.eventTimes[i] - *previous >= 250ms);
        previous = outcome.eventTimes[i];
    }
    QVERIFY2(reports >= 5, qPrintable(QString::number(reports)));
    const SpeedTestSample sample = outcome.results.first().sample;
    QCOMPARE(sample.downloadMbps, 2.0);
    // The peak comes from single windows and may exceed the average when one catches an extra
    // chunk: eight chunks in 280 ms are 640,000 bits, or about 2.29 Mbit/s, still below the limit.
    QVERIFY(sample.downloadPeakMbps >= 2.0 && sample.downloadPeakMbps < 2.5);
}

void SpeedTestServiceTest::uploadUsesTheEndpointsCount_data()
{
    QTest::addColumn<bool>("sendCount");
    QTest::addColumn<int>("countedBlocks"); // 0: the endpoint's true count

    QTest::newRow("the true count") << true << 0;
    // Four blocks are 262,144 bytes, which over the same 8 s make 0.262144 Mbit/s, half the rate
    // of the first row.
    QTest::newRow("a smaller count replaces the bytes sent") << true << 4;
    QTest::newRow("no count: the bytes queued") << false << 0;
    // An endpoint cannot have received more than was sent, so a count of 65,536,000 bytes must not
    // raise the result; the run falls back on its own figure.
    QTest::newRow("a count beyond what was sent is ignored") << true << 1000;
}

void SpeedTestServiceTest::uploadUsesTheEndpointsCount()
{
    QFETCH(bool, sendCount);
    QFETCH(int, countedBlocks);

    Stand stand;
    // In the row without a count the run can only go on once it gives up waiting, so the wait is
    // kept short.
    stand.timing.countWait = 300ms;
    stand.endpoint.script.sendCount = sendCount;
    if (countedBlocks > 0)
        stand.endpoint.script.countOverride = quint64(countedBlocks) * kBlock;
    const Outcome outcome = stand.run();

    QCOMPARE(outcome.results.size(), 1);
    const SpeedTestSample sample = outcome.results.first().sample;
    QVERIFY2(!sample.error, qPrintable(sample.error.value_or(QString())));
    // The clock stands still once eight blocks have come, so the phase lasts 8 s.
    const qint64 expected = sendCount && countedBlocks > 0 && countedBlocks < 1000 ? countedBlocks * kBlock
                            : sendCount && countedBlocks == 0                     ? 8 * kBlock
                                                                                  : stand.endpoint.uploadReceived();
    // In the two rows without a usable count the expected figure comes from uploadReceived(),
    // which also includes bytes that arrived after the eighth block and so may exceed 8 * kBlock.
    QCOMPARE(sample.uploadMbps, mbps(expected, 8));
    QVERIFY(sample.uploadPeakMbps > 0);
}

// Bytes written into a connection that has gone never left: a figure made of
// them would be what nothing carried.
void SpeedTestServiceTest::anUploadTheEndpointCutShortIsAnError()
{
    Stand stand;
    // After two blocks the endpoint jumps the clock by 10 s and aborts the socket. By the clock
    // the phase looks complete, so the run has to notice the lost connection itself.
    stand.endpoint.script.closeUploadAfterBlocks = 2;
    const Outcome outcome = stand.run();

    QCOMPARE(outcome.results.size(), 1);
    const SpeedTestSample sample = outcome.results.first().sample;
    QVERIFY(sample.error);
    // The two blocks that did arrive must not show up as a speed.
    QCOMPARE(sample.uploadMbps, 0.0);
    QCOMPARE(outcome.last(), (SpeedTestProgress{SpeedTestPhase::error, 0, 0}));
    QVERIFY(stand.service().loadHistory().isEmpty());
}

// The screen's models are not thread-safe: everything a run hands out must
// reach them on their own loop, in the order the run reported it.
void SpeedTestServiceTest::aRunOnItsOwnThreadReportsOnTheCallersLoop()
{
    Stand stand;
    stand.measureOnOwnThread();
    stand.endpoint.script.download = Download::chunksThenClose;
    stand.endpoint.script.chunkCount = 30;
    const Outcome outcome = stand.run();

    QVERIFY(outcome.closed);
    // Exactly one thread, the caller's, for result handler and progress listener alike; a call
    // from the run's thread would add a second entry to the set.
    QCOMPARE(outcome.threads, QSet<QThread *>{QThread::currentThread()});
    QCOMPARE(outcome.results.size(), 1);
    const SpeedTestSample sample = outcome.results.first().sample;
    QVERIFY2(!sample.error, qPrintable(sample.error.value_or(QString())));
    // The clock follows real time here, so the speeds depend on the machine and can only be
    // required to be above zero.
    QVERIFY(sample.downloadMbps > 0);
    QVERIFY(sample.uploadMbps > 0);

    QCOMPARE(outcome.events.first(), (SpeedTestProgress{SpeedTestPhase::latency, 0, 0}));
    QCOMPARE(outcome.last(), (SpeedTestProgress{SpeedTestPhase::done, 0, 0}));
    // Compares phases by enumerator value: they may repeat from one event to the next but never go
    // back. An event overtaking another on its way between the threads would show up here.
    for (qsizetype i = 1; i < outcome.events.size(); ++i)
        QVERIFY2(outcome.events[i].phase >= outcome.events[i - 1].phase, qPrintable(QString::number(i)));
    QVERIFY(!outcome.of(SpeedTestPhase::upload).isEmpty());
    QCOMPARE(stand.service().loadHistory().size(), 1);
}

// The app quitting mid-run: the run's connections end with the service
// rather than stay open on a thread nobody waits for.
void SpeedTestServiceTest::aServiceGoneMidRunEndsItsConnections()
{
    Stand stand;
    stand.measureOnOwnThread();
    // Holds the run in its download phase, so the service is certain to be dropped mid-run.
    stand.endpoint.script.download = Download::silentForever;
    int results = 0;
    bool downloading = false;
    SpeedTestRun *stream = stand.service().run(stand.socks.listen(), QStringLiteral("de1"), QStringLiteral("de1:443"),
                                               [&](const SpeedTestResult &) { ++results; });
    QObject::connect(stream, &SpeedTestRun::progress, [&](const SpeedTestProgress &event) {
        downloading = event.phase == SpeedTestPhase::download;
    });
    // The second header belongs to the download connection, after the echo's. Waiting for it as
    // well as for the phase makes sure that connection is open on the endpoint's side before the
    // service goes.
    QTRY_VERIFY_WITH_TIMEOUT(downloading && stand.endpoint.headers().size() == 2, kRunLimitMs);

    stand.dropService();
    // The endpoint never closes a silent download, so this turns true only if the client's side
    // ended the connection.
    QTRY_VERIFY(stand.endpoint.downloadClientLeft());
    // The handler refers to a local of this test, and a run cut off by its service must not call
    // it.
    QCOMPARE(results, 0);
}

void SpeedTestServiceTest::historyKeepsTheLatestTenNewestFirst()
{
    Stand stand;
    // One run more than the history holds: s1 drops out, s11 comes first and s2 ends the list at
    // index 9.
    for (int i = 1; i <= 11; ++i)
        QVERIFY(!stand.run(stand.socks.listen(), QStringLiteral("s%1").arg(i)).results.first().failed());

    const QList<SpeedTestResult> history = stand.service().loadHistory();
    QCOMPARE(history.size(), 10);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(history[i].serverLabel, QStringLiteral("s%1").arg(11 - i));

    QVERIFY(stand.service().clearHistory());
    QVERIFY(stand.service().loadHistory().isEmpty());
}

void SpeedTestServiceTest::historyOutOfReachIsNotOverwritten()
{
    Stand stand;
    QVERIFY(!stand.run().results.first().failed());
    const int writes = stand.preferences.writeCount();

    // Makes the next read fail once, which hits the history while the second run is being stored.
    stand.preferences.readFailure().once();
    QVERIFY(!stand.run().results.first().failed());

    // Writing after a failed read would replace the stored list with the new result alone. The
    // second result is given up instead: the run succeeds, the write count stays put and the first
    // entry is still there.
    QCOMPARE(stand.preferences.writeCount(), writes);
    QCOMPARE(stand.service().loadHistory().size(), 1);
}

void SpeedTestServiceTest::readingTheStoredHistory_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("timestamp"); // empty: the time of reading
    QTest::addColumn<double>("download");

    QTest::newRow("not JSON") << "[{" << 0 << QString() << 0.0;
    QTest::newRow("an object") << R"({"server_label":"a"})" << 0 << QString() << 0.0;
    QTest::newRow("not objects") << "[1, 2]" << 0 << QString() << 0.0;
    // The first element is fine by itself, yet the expected count is 0: the list is accepted as a
    // whole or not at all.
    QTest::newRow("one bad element spoils all")
        << R"([{"server_label":"a"},{"server_label":5}])" << 0 << QString() << 0.0;
    QTest::newRow("a text where a number belongs")
        << R"([{"sample":{"download_mbps":"fast"}}])" << 0 << QString() << 0.0;
    QTest::newRow("empty text") << "" << 0 << QString() << 0.0;
    QTest::newRow("no sample: all zero")
        << R"([{"timestamp":"2025-03-01T09:05:00","server_label":"a"}])" << 1 << "2025-03-01T09:05:00.000" << 0.0;
    // The integer 93 is accepted for a floating-point field, whereas text in the same place, as in
    // the row further up, rejects the list.
    QTest::newRow("no time stamp: read time") << R"([{"sample":{"download_mbps":93}}])" << 1 << QString() << 93.0;
    QTest::newRow("unreadable time stamp: read time")
        << R"([{"timestamp":"yesterday","sample":{"download_mbps":1.5}}])" << 1 << QString() << 1.5;
    // QDateTime holds milliseconds, so the digits beyond .123 are dropped.
    QTest::newRow("microseconds") << R"([{"timestamp":"2025-03-01T14:05:09.123456"}])" << 1
                                  << "2025-03-01T14:05:09.123" << 0.0;
}

void SpeedTestServiceTest::readingTheStoredHistory()
{
    QFETCH(QString, stored);
    QFETCH(int, count);
    QFETCH(QString, timestamp);
    QFETCH(double, download);

    Stand stand;
    stand.preferences.setText(SpeedTestService::historyKey, stored);
    // The moment of reading cannot be known exactly, so it is bracketed: a fallback time stamp has
    // to lie between the two.
    const QDateTime before = QDateTime::currentDateTime();
    const QList<SpeedTestResult> history = stand.service().loadHistory();
    const QDateTime after = QDateTime::currentDateTime();

    QCOMPARE(history.size(), count);
    if (count == 0)
        return;
    const SpeedTestResult &result = history.first();
    if (timestamp.isEmpty())
        QVERIFY(result.timestamp >= before && result.timestamp <= after);
    else
        QCOMPARE(result.timestamp.toString(Qt::ISODateWithMs), timestamp);
    QCOMPARE(result.sample.downloadMbps, download);
    QCOMPARE(result.sample.uploadMbps, 0.0);
    QVERIFY(!result.sample.error);
}

// A result stored and read again names the same instant, wherever it falls.
void SpeedTestServiceTest::storedTimeReadsBackExactly_data()
{
    QTest::addColumn<QDateTime>("finished");

    const auto utc = [](const char *text) { return QDateTime::fromString(QLatin1String(text), Qt::ISODateWithMs); };
    QTest::newRow("an ordinary afternoon") << utc("2025-03-01T13:05:09.123Z");
    // 02:30 local, twice: first in summer time, then again an hour later.
    QTest::newRow("the repeated hour, first pass") << utc("2025-10-26T00:30:00Z");
    // 00:30 UTC is 02:30 at +02:00 and 01:30 UTC is 02:30 at +01:00. A stored local time without
    // its offset would be the same text for both and could not tell the passes apart.
    QTest::newRow("the repeated hour, second pass") << utc("2025-10-26T01:30:00Z");
    // Local time is already in year 10000 here.
    QTest::newRow("the last hour of year 9999") << utc("9999-12-31T23:30:00Z");
}

void SpeedTestServiceTest::storedTimeReadsBackExactly()
{
    QFETCH(QDateTime, finished);
    QVERIFY(finished.isValid());

    const SpeedTestResult result{finished, QStringLiteral("de1"), QStringLiteral("de1:443"), {}};
    // A fallback far from all the rows: if the stored time could not be parsed, this one would
    // come back and the comparison would fail.
    const QDateTime readTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    const SpeedTestResult back = SpeedTestResult::fromJson(result.toJson(), readTime);
    // Compares instants, so it does not matter in which offset the time comes back.
    QCOMPARE(back.timestamp.toMSecsSinceEpoch(), finished.toMSecsSinceEpoch());
}

void SpeedTestServiceTest::storedFormKeepsKeyOrderAndFloats()
{
    // A local time, so its +01:00 in the text comes from the zone set in initTestCase. The
    // milliseconds are written with six digits, 123 becoming 123000.
    SpeedTestResult result{QDateTime(QDate(2025, 3, 1), QTime(14, 5, 9, 123)), QStringLiteral("de1"),
                           QStringLiteral("de1:443"), {}};
    // A whole number has to be stored as 93.0, not 93. Comparing the dumped text also pins the
    // order of the keys, which a comparison of parsed objects could miss.
    result.sample.downloadMbps = 93;
    result.sample.jitterMs = 2.5;
    QCOMPARE(QString::fromStdString(result.toJson().dump()),
             QStringLiteral(R"({"timestamp":"2025-03-01T14:05:09.123000+01:00","server_label":"de1",)"
                            R"("server_address":"de1:443","sample":{"download_mbps":93.0,)"
                            R"("download_peak_mbps":0.0,"upload_mbps":0.0,"upload_peak_mbps":0.0,)"
                            R"("latency_ms":0.0,"jitter_ms":2.5}})"));

    // A failed sample keeps its six zero figures and gains an error key, which the successful form
    // above leaves out altogether.
    result.sample = SpeedTestSample::failed(QStringLiteral("SOCKS5 no-auth not accepted"));
    const auto json = result.toJson();
    QCOMPARE(QString::fromStdString(json["sample"].dump()),
             QStringLiteral(R"({"download_mbps":0.0,"download_peak_mbps":0.0,"upload_mbps":0.0,)"
                            R"("upload_peak_mbps":0.0,"latency_ms":0.0,"jitter_ms":0.0,)"
                            R"("error":"SOCKS5 no-auth not accepted"})"));
    // The read time may be null here because only the sample is compared.
    QCOMPARE(SpeedTestResult::fromJson(json, QDateTime()).sample, result.sample);
}

KORVEX_TEST_GUILESS_MAIN(SpeedTestServiceTest)

#include "test_speed_test_service.moc"
