/*
 * Runs a simulated engine library through KorvexBridge, and through KorvexFFI where raw text or a
 * blocking call from a plain thread is needed, against real loopback sockets. initTestCase() loads
 * the library once under a temporary home and the cases share that instance, so cleanup() clears
 * the simulation variables and stops the tunnel after each of them. Faults are switched on by
 * environment variables set inside a case. Traffic cases start a listener on a free port, connect
 * through it with SocksTestClient, and compare what arrives with the counters the engine reports.
 */
#include "echo_server.h"
#include "socks_test_client.h"

#include "engine/korvex_bridge.h"
#include "engine/korvex_ffi.h"
#include "support/temp_home.h"
#include "support/test_class.h"

#include <QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTest>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Generous limits, there only so that a fault cannot hang the run.
constexpr int kSettleMs = 10'000;
constexpr int kConcurrencyLimitMs = 180'000;
constexpr int kBlockingIoLimitSeconds = 5;
// Long enough for a start that would finish to have finished.

const char *const kSimVariables[] = {
    "KORVEX_SIM_START_DELAY_MS",        "KORVEX_SIM_START_ERROR", "KORVEX_SIM_START_HANG",
    "KORVEX_SIM_RECONNECTING_AFTER_S", "KORVEX_SIM_FAIL_EXPORT",  "KORVEX_SIM_AUTOSTART_DIR",
    "KORVEX_SIM_LOG_FILE",
};

// The engine answers for this address itself, and the port selects the service: 1 streams a
// download, 2 counts an upload, 3 echoes probes.
const QString kSpeedEndpoint = QStringLiteral("198.18.0.1");

// The bridge's actions give no value on success. Turning that into an empty text lets QCOMPARE
// against QString() print the error when there is one.
QString errorOf(const std::optional<QString> &result)
{
    return result.value_or(QString());
}

// Text that does not parse, or is not an object, gives an empty object, so later lookups find
// undefined values.
QJsonObject jsonObject(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// The 4 bytes every speed test connection opens with.
QByteArray testHeader(quint8 seconds)
{
    // Byte 0 is 1, byte 1 holds the seconds, and the last two stay zero: testHeader(30) is 01 1e
    // 00 00.
    QByteArray header(4, '\0');
    header[0] = 1;
    header[1] = char(seconds);
    return header;
}

// A port that nothing listens on (it was free a moment ago).
quint16 closedPort()
{
    // Listening without a port number lets the system pick a free one. The number is read before
    // the probe goes out of scope and closes.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

QByteArray patterned(qsizetype size)
{
    QByteArray bytes(size, '\0');
    // The i / 251 term keeps the data from repeating every 256 bytes: byte 0 is 0, but byte 256 is
    // (1792 + 1) & 0xff = 1. A lost or shifted block of that size therefore shows.
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xff);
    return bytes;
}

// One blocking round trip to the echo port through the listener, for threads
// without an event loop. Failure is expected while tunnels come and go.
bool echoRoundTripBlocking(const QString &listen)
{
    const int colon = listen.lastIndexOf(QLatin1Char(':'));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(listen.mid(colon + 1).toUInt()));
    ::inet_pton(AF_INET, listen.left(colon).toLatin1().constData(), &address.sin_addr);

    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const auto closeFd = qScopeGuard([fd] { ::close(fd); });
    // The limit holds for each socket call and not for the round trip as a whole. On Linux the
    // send timeout also bounds connect().
    const timeval limit{kBlockingIoLimitSeconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
        return false;

    const QByteArray request = QByteArray::fromHex("050100") + QByteArray::fromHex("05010001c6120001")
                               + QByteArray::fromHex("0003") + testHeader(3) + "12345678";
    // Without MSG_NOSIGNAL, writing to a connection that a stop has just closed would raise
    // SIGPIPE and end the test process.
    if (::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL) != request.size())
        return false;
    // 2 bytes accept the method, 10 answer the CONNECT (4 of header, 4 of address, 2 of port), and
    // 8 are the echoed probe.
    char answer[2 + 10 + 8];
    size_t got = 0;
    // TCP may deliver the answer in pieces, so reading goes on until all 20 bytes are there. Zero
    // means that the peer closed, a negative value an error or a timeout.
    while (got < sizeof answer) {
        const auto n = ::recv(fd, answer + got, sizeof answer - got, 0);
        if (n <= 0)
            return false;
        got += size_t(n);
    }
    // Bytes 0 to 11 are the two SOCKS answers, so the probe starts at 12. A refused CONNECT does
    // not get this far with the right bytes.
    return QByteArray(answer + 12, 8) == "12345678";
}

} // namespace

// QTest runs the private slots and calls a table-driven one once per row of its _data() slot.
// Policy settings live in the shared engine and are not reset by cleanup(), so a case that changes
// them puts them back itself.
class EngineSimTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void startRejectsBadRequests_data();
    void startRejectsBadRequests();
    void restartReplacesRunningTunnel();
    void desktopVpnListensOnLoopbackForTheEndpoint();

    void relaysConnectByAddressType_data();
    void relaysConnectByAddressType();
    void socksRefusals_data();
    void socksRefusals();
    void stopEndsOpenConnections();

    void downloadStreamsForRequestedTime();
    void uploadSinkRepliesReceivedCount_data();
    void uploadSinkRepliesReceivedCount();
    void echoReturnsEachProbe();

    void probeReportsLatencyOrError_data();
    void probeReportsLatencyOrError();
    void probeRunsToTheServersFirstAnswer();

    void concurrentCallsKeepStateConsistent();

    void startFaults_data();
    void startFaults();
    void stopCancelsPendingStart_data();
    void stopCancelsPendingStart();
    void reconnectingAfterUptime_data();
    void reconnectingAfterUptime();
    void failingExport_data();
    void failingExport();

    void policyStatusFollowsOverridesAndOverlay();
    void policyRejectsBadInput_data();
    void policyRejectsBadInput();
    void dnsUpstreamValidation_data();
    void dnsUpstreamValidation();
    void killSwitchShowsInStatistics();
    void autostartEntryFollowsInstallState_data();
    void autostartEntryFollowsInstallState();
    void logNamesServerButNoSecrets_data();
    void logNamesServerButNoSecrets();

private:
    // Port 0 lets the system choose a free port, which getListenAddr() reports after the start.
    static TunnelConfig _config(const QString &listen = QStringLiteral("127.0.0.1:0"));
    // Starts in listener mode; the bound address, or "" when the start failed.
    QString _startListener();
    TunnelStats _stats();
    QJsonObject _rawStats();
    // What the file holds now; empty while it does not exist.
    static QString _fileText(const QString &path);

    // Members are destroyed in reverse order: first the bridge, which is built on *_ffi, then the
    // library, and the temporary home last.
    std::unique_ptr<TempHome> _home;
    std::unique_ptr<KorvexFFI> _ffi;
    std::unique_ptr<KorvexBridge> _bridge;
};

QString EngineSimTest::_fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void EngineSimTest::initTestCase()
{
    // Made before the engine is loaded, because the cases look for its log and its autostart entry
    // below this home.
    _home = std::make_unique<TempHome>();
    QVERIFY(_home->isValid());
    // An unset variable gives an empty path, which does not exist, so the check below stops the
    // run with its message.
    const QFileInfo library(qEnvironmentVariable("KORVEX_ENGINE_SIM_PATH"));
    QVERIFY2(library.exists(), "KORVEX_ENGINE_SIM_PATH must name the built engine library");
    _ffi = std::make_unique<KorvexFFI>(library.fileName(), library.absolutePath());
    _bridge = std::make_unique<KorvexBridge>(*_ffi);
}

void EngineSimTest::cleanup()
{
    // Runs after each row, including failed ones. The variables go first, so that a fault still
    // switched on cannot disturb the stop. The stop has to succeed also when the case left no
    // tunnel running.
    for (const char *name : kSimVariables)
        qunsetenv(name);
    QCOMPARE(errorOf(QCoro::waitFor(_bridge->stopTunnel())), QString());
}

TunnelConfig EngineSimTest::_config(const QString &listen)
{
    TunnelConfig config;
    config.server = QStringLiteral("127.0.0.1:443");
    config.listen = listen;
    return config;
}

QString EngineSimTest::_startListener()
{
    const auto error = QCoro::waitFor(_bridge->startTunnel(_config()));
    if (error) {
        // Callers see just an empty address, so the reason is put into the test output here.
        qWarning("start failed: %s", qPrintable(*error));
        return {};
    }
    return _bridge->getListenAddr();
}

TunnelStats EngineSimTest::_stats()
{
    // Without a running tunnel there are no statistics. Default values take their place, so that
    // QTRY_COMPARE can poll a counter without unwrapping an optional.
    return _bridge->getStats().value_or(TunnelStats{});
}

QJsonObject EngineSimTest::_rawStats()
{
    // Goes past the bridge to the engine's own JSON text, for active_streams, connection_count and
    // kill_switch.
    return jsonObject(_ffi->getStats());
}

// --- start and stop -----------------------------------------------------

void EngineSimTest::startRejectsBadRequests_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("occupyPort");
    QTest::addColumn<QString>("fragment");

    QTest::newRow("not JSON") << "{\"server\":" << false << "invalid start request";
    QTest::newRow("not an object") << "[1,2]" << false << "invalid start request";
    QTest::newRow("no server") << R"({"listen":"127.0.0.1:0"})" << false << "no server";
    QTest::newRow("empty server") << R"({"server":"","listen":"127.0.0.1:0"})" << false
                                  << "no server";
    QTest::newRow("server not text") << R"({"server":42})" << false << "\"server\" must be a string";
    QTest::newRow("malformed server") << R"({"server":"two words:443"})" << false
                                      << "invalid server address";
    QTest::newRow("malformed listen") << R"({"server":"127.0.0.1:443","listen":"nowhere"})"
                                      << false << "invalid listen address";
    // The %1 is filled in by startRejectsBadRequests() with the port that its own server holds at
    // that moment.
    QTest::newRow("listen port taken") << R"({"server":"127.0.0.1:443","listen":"127.0.0.1:%1"})"
                                       << true << "Address already in use";
}

void EngineSimTest::startRejectsBadRequests()
{
    QFETCH(QString, request);
    QFETCH(bool, occupyPort);
    QFETCH(QString, fragment);

    // Has to outlive the start attempt, because the port is taken only while this server listens.
    QTcpServer occupant;
    if (occupyPort) {
        QVERIFY(occupant.listen(QHostAddress::LocalHost));
        request = request.arg(occupant.serverPort());
    }
    // Sent through the library wrapper, since a TunnelConfig cannot express broken JSON or a
    // number as the server.
    const QString result = _ffi->startTunnel(request);
    QVERIFY2(result.contains(fragment), qPrintable(result));
    // A refused start must leave nothing half open: neither a state other than "disconnected" nor
    // a listen address.
    QCOMPARE(_bridge->getConnectionState(), QStringLiteral("disconnected"));
    QCOMPARE(_bridge->getListenAddr(), QString());
}

void EngineSimTest::restartReplacesRunningTunnel()
{
    const QString first = _startListener();
    QVERIFY(!first.isEmpty());
    // The same port again can only be had if the running listener goes first.
    QCOMPARE(errorOf(QCoro::waitFor(_bridge->startTunnel(_config(first)))), QString());
    QCOMPARE(_bridge->getListenAddr(), first);

    SocksTestClient client(first);
    // A reported address does not prove that anything accepts there, so a connection is made.
    // connectTo() gives the SOCKS5 reply code, where 0 means success.
    QCOMPARE(QCoro::waitFor(client.connectTo(SocksTestClient::ipv4(kSpeedEndpoint), 3)), 0);
}

// No system-wide tunnel exists here: the way into the speed test endpoint
// is a loopback listener of its own, whatever the request's listen says.
void EngineSimTest::desktopVpnListensOnLoopbackForTheEndpoint()
{
    QCOMPARE(errorOf(QCoro::waitFor(_bridge->startDesktopVPN(_config(QStringLiteral("0.0.0.0:0"))))),
             QString());
    const QString listen = _bridge->getListenAddr();
    // The port may not begin with 0, so an answer that merely repeats the requested ":0" does not
    // match.
    QVERIFY2(QRegularExpression(QStringLiteral("^127\\.0\\.0\\.1:[1-9][0-9]*$")).match(listen).hasMatch(),
             qPrintable(listen));
    QCOMPARE(_bridge->getConnectionState(), QStringLiteral("connected"));
    const auto stats = _bridge->getStats();
    QVERIFY(stats);
    QVERIFY(stats->connected);
    QCOMPARE(stats->connState, QStringLiteral("connected"));

    SocksTestClient client(listen);
    QCOMPARE(QCoro::waitFor(client.connectTo(SocksTestClient::ipv4(kSpeedEndpoint), 3)), 0);
    client.send(testHeader(3));
    const QByteArray probe("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
    client.send(probe);
    // The echo returns the probe alone. The four header bytes sent before it are consumed by the
    // endpoint and do not come back.
    QCOMPARE(QCoro::waitFor(client.read(8)), probe);

    QCOMPARE(errorOf(QCoro::waitFor(_bridge->stopTunnel())), QString());
    QCOMPARE(_bridge->getListenAddr(), QString());
    QCOMPARE(_bridge->getConnectionState(), QStringLiteral("disconnected"));
    // After a stop there is no value at all, as opposed to statistics with zero counts.
    QVERIFY(!_bridge->getStats());
    // A stop with nothing running counts as success, which cleanup() relies on too.
    QCOMPARE(errorOf(QCoro::waitFor(_bridge->stopTunnel())), QString());
}

// --- the SOCKS5 listener --------------------------------------------------

void EngineSimTest::relaysConnectByAddressType_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<bool>("needsIpv6");

    QTest::newRow("IPv4") << SocksTestClient::ipv4(QStringLiteral("127.0.0.1")) << false;
    QTest::newRow("domain") << SocksTestClient::domain("localhost") << false;
    QTest::newRow("IPv6") << SocksTestClient::ipv6(QStringLiteral("::1")) << true;
}

void EngineSimTest::relaysConnectByAddressType()
{
    QFETCH(QByteArray, address);
    QFETCH(bool, needsIpv6);

    if (needsIpv6) {
        // Binding ::1 shows whether the machine has an IPv6 loopback. The IPv4 and domain rows run
        // without asking.
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHostIPv6))
            QSKIP("no IPv6 loopback on this machine");
    }
    // The default address Any makes Qt listen on IPv4 and IPv6 together, so one server does for
    // the three address types.
    EchoServer echo;
    QVERIFY(echo.isListening());
    const QString listen = _startListener();
    QVERIFY(!listen.isEmpty());

    SocksTestClient client(listen);
    QCOMPARE(QCoro::waitFor(client.connectTo(address, echo.port())), 0);
    const QByteArray payload = patterned(300'000);
    client.send(payload);
    QCOMPARE(QCoro::waitFor(client.read(payload.size())), payload);

    // Our half-close reaches the echo server, and its close comes back.
    QVERIFY(QCoro::waitFor(client.halfClose()));
    // The complete echo has been read already, so not a single byte may come before the close.
    QCOMPARE(QCoro::waitFor(client.countUntilClosed()), 0);

    // The engine may update its counters a moment after the client has the data, so they are
    // polled. The expected value is exactly 300,000 each way, which means the SOCKS handshake is
    // not counted.
    QTRY_COMPARE_WITH_TIMEOUT(_stats().bytesUp, payload.size(), kSettleMs);
    QTRY_COMPARE_WITH_TIMEOUT(_stats().bytesDown, payload.size(), kSettleMs);
    QTRY_COMPARE_WITH_TIMEOUT(_rawStats().value("active_streams").toInt(), 0, kSettleMs);
    // Unlike active_streams, which falls back to 0, this count keeps the connection after it has
    // ended.
    QCOMPARE(_rawStats().value("connection_count").toInt(), 1);
}

void EngineSimTest::socksRefusals_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("expectedAnswer");

    const QByteArray greeting = QByteArray::fromHex("050100");
    const QByteArray accepted = QByteArray::fromHex("0500");
    // ipv4() supplies the address type byte as well, so the "target refuses" row puts just 05 01
    // 00 in front of it.
    QByteArray closedTarget = SocksTestClient::ipv4(QStringLiteral("127.0.0.1"));
    const quint16 port = closedPort();
    // The port goes out high byte first: 8080 would be 1f 90.
    closedTarget.append(char(port >> 8)).append(char(port & 0xff));

    // Offers only method 02, username and password. The answer 05 ff says that none of the offered
    // methods is acceptable.
    QTest::newRow("no acceptable method") << QByteArray::fromHex("050102")
                                          << QByteArray::fromHex("05ff");
    // In the rows from here on, the engine first accepts the greeting with 05 00. The last byte is
    // then the SOCKS5 reply code: 07 for an unsupported command, 08 for an unsupported address
    // type, 05 for a refused connection.
    QTest::newRow("BIND command") << greeting + QByteArray::fromHex("05020001") + QByteArray::fromHex("7f0000010050")
                                  << accepted + QByteArray::fromHex("0507");
    QTest::newRow("unknown address type") << greeting + QByteArray::fromHex("05010009")
                                          << accepted + QByteArray::fromHex("0508");
    QTest::newRow("target refuses") << greeting + QByteArray::fromHex("050100") + closedTarget
                                    << accepted + QByteArray::fromHex("0505");
}

void EngineSimTest::socksRefusals()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, expectedAnswer);

    const QString listen = _startListener();
    QVERIFY(!listen.isEmpty());
    SocksTestClient client(listen);
    // open() is used in place of connectTo() because the request has to go out byte for byte,
    // malformed parts included.
    QVERIFY(QCoro::waitFor(client.open()));
    client.send(request);
    // Compared as hex so that a mismatch is readable. The expected answer covers the start of the
    // reply, and the count below takes in whatever follows.
    QCOMPARE(QCoro::waitFor(client.read(expectedAnswer.size())).toHex(), expectedAnswer.toHex());
    // A refused request ends the connection.
    QVERIFY(QCoro::waitFor(client.countUntilClosed()) >= 0);
}

void EngineSimTest::stopEndsOpenConnections()
{
    EchoServer echo;
    const QString listen = _startListener();
    QVERIFY(!listen.isEmpty());

    // Two kinds of open connection are put in front of the stop: one relay with no traffic, and
    // one download in full flow.
    SocksTestClient idleRelay(listen);
    SocksTestClient download(listen);
    QCOMPARE(QCoro::waitFor(idleRelay.connectTo(SocksTestClient::ipv4(QStringLiteral("127.0.0.1")),
                                                 echo.port())), 0);
    QCOMPARE(QCoro::waitFor(download.connectTo(SocksTestClient::ipv4(kSpeedEndpoint), 1)), 0);
    // Thirty seconds reach well beyond the stop, so the stream cannot have ended on its own by
    // then.
    download.send(testHeader(30));
    // One received byte shows that the stream is running, and the count of 2 below that the engine
    // holds both connections.
    QVERIFY(!QCoro::waitFor(download.read(1)).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(_rawStats().value("active_streams").toInt(), 2, kSettleMs);

    QCOMPARE(errorOf(QCoro::waitFor(_bridge->stopTunnel())), QString());
    // Any count will do, since bytes sent before the stop may still arrive. What matters is that
    // both connections close.
    QVERIFY(QCoro::waitFor(idleRelay.countUntilClosed()) >= 0);
    QVERIFY(QCoro::waitFor(download.countUntilClosed()) >= 0);
    QCOMPARE(_bridge->getConnectionState(), QStringLiteral("disconnected"));
}

// --- the speed test endpoint ------------------------------------------------

void EngineSimTest::downloadStreamsForRequestedTime()
{
    const QString listen = _startListener();
    QVERIFY(!listen.isEmpty());
    SocksTestClient client(listen);
    QCOMPARE(QCoro::waitFor(client.connectTo(SocksTestClient::ipv4(kSpeedEndpoint), 1)), 0);
    client.send(testHeader(1));

    // The client does not close first: the engine has to end the stream itself once the second
    // named in the header is over.
    const qint64 received = QCoro::waitFor(client.countUntilClosed());
    QVERIFY2(received > 0, "the stream must carry data and end after the requested second");
    // Equal to what the client counted, so the engine neither loses data nor counts bytes it did
    // not deliver.
    QTRY_COMPARE_WITH_TIMEOUT(_stats().bytesDown, received, kSettleMs);
    // Just the 4 header bytes went up.
    QCOMPARE(_stats().bytesUp, qint64(4));
}

void EngineSimTest::uploadSinkRepliesReceivedCount_data()
{
    QTest::addColumn<bool>("halfClose");

    // The two rows are the two ways an upload ends: the client closes its sending side, or the
    // seconds from the header pass while the connection stays open.
    QTest::newRow("client half-closes") << true;
    QTest::newRow("announced time runs out") << false;
}

void EngineSimTest::uploadSinkRepliesReceivedCount()
{
    QFETCH(bool, halfClose);

    const QString listen = _startListener();
    QVERIFY(!listen.isEmpty());
    SocksTestClient client(listen);
    QCOMPARE(QCoro::waitFor(client.connectTo(SocksTestClient::ipv4(kSpeedEndpoint), 2)), 0);
    client.send(testHeader(1));
    // An odd size, so a total kept in whole blocks of an even size cannot match it.
    const QByteArray payload = patterned(300'001);
    client.send(payload);
    if (halfClose)
        QVERIFY(QCoro::waitFor(client.halfClose()));
    else
        QVERIFY(QCoro::waitFor(client.flush()));

    const QByteArray count = QCoro::waitFor(client.read(8));
    QCOMPARE(count.size(), 8);
    // The reply is a 64-bit big-endian number: 300,001 arrives as 00 00 00 00 00 04 93 e1.
    QCOMPARE(qFromBigEndian<quint64>(count.constData()), quint64(payload.size()));
    // The counter includes the header, 4 + 300,001 = 300,005, while the reply counts the payload
    // alone. Downwards there are just the 8 bytes of that reply.
    QTRY_COMPARE_WITH_TIMEOUT(_stats().bytesUp, 4 + payload.size(), kSettleMs);
    QTRY_COMPARE_WITH_TIMEOUT(_stats().bytesDown, qint64(8), kSettleMs);
}

void EngineSimTest::echoReturnsEachProbe()
{
    const QString listen = _startListener();
    QVERIFY(!listen.isEmpty());
    SocksTestClient client(listen);
    QCOMPARE(QCoro::waitFor(client.connectTo(SocksTestClient::ipv4(kSpeedEndpoint), 3)), 0);
    client.send(testHeader(3));

    constexpr int probes = 5;
    for (int i = 0; i < probes; ++i) {
        QByteArray probe(8, '\0');
        // Adding i keeps the five probes different even within one millisecond, so a repeated
        // earlier answer does not pass for the current one.
        qToLittleEndian<qint64>(QDateTime::currentMSecsSinceEpoch() * 1000 + i, probe.data());
        client.send(probe);
        QCOMPARE(QCoro::waitFor(client.read(8)), probe);
    }
    // Five probes make 40 bytes down, and 44 up with the header.
    QTRY_COMPARE_WITH_TIMEOUT(_stats().bytesDown, qint64(8 * probes), kSettleMs);
    QCOMPARE(_stats().bytesUp, qint64(4 + 8 * probes));
}

// --- connection tests -------------------------------------------------------

void EngineSimTest::probeReportsLatencyOrError_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("transport");
    QTest::addColumn<QString>("psk");
    QTest::addColumn<bool>("reachable");

    // %OPEN% and %CLOSED% stand for ports that are known only while the test runs, so
    // probeReportsLatencyOrError() fills them in.
    QTest::newRow("open port") << "127.0.0.1:%OPEN%" << "" << "" << true;
    // The one row with a transport and a psk, which takes the call to the longer export.
    QTest::newRow("open port, full export") << "127.0.0.1:%OPEN%" << "obfs" << "k3y" << true;
    QTest::newRow("closed port") << "127.0.0.1:%CLOSED%" << "" << "" << false;
    QTest::newRow("not an address") << "two words:x" << "" << "" << false;
    QTest::newRow("empty") << "" << "" << "" << false;
}

void EngineSimTest::probeReportsLatencyOrError()
{
    QFETCH(QString, server);
    QFETCH(QString, transport);
    QFETCH(QString, psk);
    QFETCH(bool, reachable);

    QTcpServer open;
    // This server sends nothing, and the probe still has to report a latency and no error.
    QVERIFY(open.listen(QHostAddress::LocalHost));
    // closedPort() is called while the other server holds its port, so the two numbers cannot be
    // the same.
    server.replace(QStringLiteral("%OPEN%"), QString::number(open.serverPort()))
        .replace(QStringLiteral("%CLOSED%"), QString::number(closedPort()));

    const ConnectionTestResult result =
        QCoro::waitFor(_bridge->testConnection(server, QString(), QString(), transport, psk));
    if (reachable) {
        QVERIFY2(!result.error, qPrintable(result.error.value_or(QString())));
        QVERIFY(result.latencyMs >= 0);
    } else {
        // A failed probe is recognised by both signs together: a latency of -1 and an error text
        // that is not empty.
        QCOMPARE(result.latencyMs, -1);
        QVERIFY(result.error && !result.error->isEmpty());
    }
}

void EngineSimTest::probeRunsToTheServersFirstAnswer()
{
    // A server that answers the probe only after a while, as the development
    // account server's nodes do: the latency cannot be shorter than that wait.
    constexpr int kAnswerDelayMs = 150;
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QByteArray received;
    connect(&server, &QTcpServer::newConnection, &server, [&] {
        QTcpSocket *socket = server.nextPendingConnection();
        connect(socket, &QTcpSocket::readyRead, socket, [&received, socket] {
            received += socket->readAll();
        });
        // The socket is the timer's context object, so the answer is dropped if the socket is gone
        // before the wait is over.
        QTimer::singleShot(kAnswerDelayMs, socket, [socket] {
            socket->write("hello\n");
            socket->disconnectFromHost();
        });
    });

    const ConnectionTestResult result = QCoro::waitFor(_bridge->testConnection(
        QStringLiteral("127.0.0.1:%1").arg(server.serverPort()), QString(), QString(), QString(),
        QString()));
    QVERIFY2(!result.error, qPrintable(result.error.value_or(QString())));
    // On loopback the connection itself takes next to no time, so a latency measured up to the
    // connect alone would fall far below 150 ms.
    QVERIFY2(result.latencyMs >= kAnswerDelayMs, qPrintable(QString::number(result.latencyMs)));
    // The whole of what the server received is compared, so the probe line must arrive exactly
    // once and with nothing around it.
    QTRY_COMPARE_WITH_TIMEOUT(received, QByteArray("KORVEX-PROBE\n"), kSettleMs);
}

// --- thread safety ----------------------------------------------------------

void EngineSimTest::concurrentCallsKeepStateConsistent()
{
    EchoServer echo;
    QVERIFY(echo.isListening());
    // Prepared here on the main thread. The workers use the blocking library wrapper, because they
    // run no event loop for the bridge's tasks.
    const QString request = _config().toJson();
    const QString probeTarget = QStringLiteral("127.0.0.1:%1").arg(echo.port());
    const QRegularExpression listenPattern(QStringLiteral("^127\\.0\\.0\\.1:[1-9][0-9]*$"));
    // Two threads with 25 rounds each make 50 starts and 50 stops, all on the one tunnel the
    // engine holds.
    constexpr int kLifecycleThreads = 2;
    constexpr int kRounds = 25;

    // A failing QVERIFY would merely return from the worker's own function, so the workers collect
    // their findings here and the main thread checks them after the run.
    QMutex problemsMutex;
    QStringList problems;
    const auto report = [&](const QString &problem) {
        const QMutexLocker lock(&problemsMutex);
        problems << problem;
    };
    // Reaches 0 when both lifecycle threads have finished their rounds, which ends the observer
    // and traffic loops.
    std::atomic<int> lifecyclesLeft{kLifecycleThreads};
    std::atomic<int> threadsLeft{0};

    const auto lifecycle = [&] {
        for (int i = 0; i < kRounds; ++i) {
            // A start overtaken by the other thread's stop says so; nothing else may fail.
            const QString started = _ffi->startTunnel(request);
            if (!started.isEmpty() && !started.startsWith(QStringLiteral("start cancelled")))
                report(QStringLiteral("start: ") + started);
            // Either thread may find the tunnel already stopped by the other, and that still has
            // to count as success.
            const QString stopped = _ffi->stopTunnel();
            if (!stopped.isEmpty())
                report(QStringLiteral("stop: ") + stopped);
        }
        --lifecyclesLeft;
    };
    const auto observer = [&] {
        while (lifecyclesLeft > 0) {
            const QString stats = _ffi->getStats();
            const QJsonObject object = jsonObject(stats);
            // An answer is either "{}" for no tunnel or a complete, connected set of values.
            // Anything between the two, such as a missing byte count, would be a state caught
            // halfway through a change.
            if (stats != QStringLiteral("{}")
                && (!object.value("connected").toBool()
                    || object.value("conn_state").toString() != QStringLiteral("connected")
                    || !object.value("bytes_up").isDouble() || !object.value("bytes_down").isDouble()))
                report(QStringLiteral("stats: ") + stats);
            // The tunnel may come or go between these calls, so each answer is checked by itself
            // and not against the one before.
            const QString listen = _ffi->getListenAddr();
            if (!listen.isEmpty() && !listenPattern.match(listen).hasMatch())
                report(QStringLiteral("listen: ") + listen);
            const QString state = _ffi->getConnectionState();
            // No reconnecting variable is set in this case, so two states are possible.
            if (state != QStringLiteral("connected") && state != QStringLiteral("disconnected"))
                report(QStringLiteral("state: ") + state);
        }
    };
    // Keeps connections in flight while tunnels are torn down. The outcome is ignored, because the
    // listener may vanish between reading its address and connecting to it.
    const auto traffic = [&] {
        while (lifecyclesLeft > 0) {
            const QString listen = _ffi->getListenAddr();
            if (!listen.isEmpty())
                echoRoundTripBlocking(listen);
        }
    };
    // Probes the echo server directly, so starts and stops have no bearing on the result and each
    // of the ten must give a numeric latency_ms.
    const auto prober = [&] {
        for (int i = 0; i < 10; ++i) {
            const QString result = _ffi->testConnection(probeTarget, QString(), QString());
            if (!jsonObject(result).value("latency_ms").isDouble())
                report(QStringLiteral("probe: ") + result);
        }
    };

    std::vector<std::thread> threads;
    // Declared after everything the threads refer to, so on an early return the join comes before
    // those variables are destroyed. It is also needed because destroying a std::thread that was
    // not joined terminates the process.
    const auto joinAll = qScopeGuard([&threads] {
        for (auto &thread : threads)
            thread.join();
    });
    const auto launch = [&](auto body) {
        // Counted before the thread exists. Counting inside the thread could let the wait below
        // see 0 while a thread has yet to begin.
        ++threadsLeft;
        // The body is captured by copy, since the parameter is gone once launch() returns. The
        // counter and the report function outlive the threads.
        threads.emplace_back([body, &threadsLeft, &report] {
            // An exception that leaves a thread's function terminates the process, so it is turned
            // into a reported problem.
            try {
                body();
            } catch (const std::exception &error) {
                report(QStringLiteral("exception: ") + QString::fromUtf8(error.what()));
            }
            --threadsLeft;
        });
    };
    for (int i = 0; i < kLifecycleThreads; ++i)
        launch(lifecycle);
    launch(observer);
    launch(observer);
    launch(traffic);
    launch(prober);
    // The echo server needs this thread's event loop while the others run.
    QTRY_VERIFY_WITH_TIMEOUT(threadsLeft == 0, kConcurrencyLimitMs);
    // The first ten problems are enough to see the pattern. A faulty state could be reported on
    // each turn of a loop.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 10).join(QLatin1Char('\n'))));

    // With the threads finished, one more stop has to succeed and leave all three queries at their
    // idle answers.
    QCOMPARE(_ffi->stopTunnel(), QString());
    QCOMPARE(_bridge->getConnectionState(), QStringLiteral("disconnected"));
    QCOMPARE(_ffi->getStats(), QStringLiteral("{}"));
    QCOMPARE(_bridge->getListenAddr(), QString());

    // And it still serves.
    const QString listen = _startListener();
    QVERIFY(!listen.isEmpty());
    SocksTestClient client(listen);
    QCOMPARE(QCoro::waitFor(client.connectTo(SocksTestClient::ipv4(QStringLiteral("127.0.0.1")),
                                             echo.port())), 0);
    client.send("ping");
    QCOMPARE(QCoro::waitFor(client.read(4)), QByteArray("ping"));
}

// --- fault injection --------------------------------------------------------

void EngineSimTest::startFaults_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("expectedError");
    QTest::addColumn<QString>("expectedState");
    // The least time the start has to take, with 0 for no demand.
    QTest::addColumn<int>("minimumMs");

    // The variable's value comes back word for word as the start's error, and no tunnel results.
    QTest::newRow("error text") << QByteArray("KORVEX_SIM_START_ERROR")
                                << QByteArray("handshake refused by server")
                                << "handshake refused by server" << "disconnected" << 0;
    QTest::newRow("delay") << QByteArray("KORVEX_SIM_START_DELAY_MS") << QByteArray("300") << ""
                           << "connected" << 300;
}

void EngineSimTest::startFaults()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, value);
    QFETCH(QString, expectedError);
    QFETCH(QString, expectedState);
    QFETCH(int, minimumMs);

    // Set long after the library was loaded, so the engine has to look at the variable when the
    // start is made. cleanup() removes it again.
    qputenv(variable.constData(), value);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(errorOf(QCoro::waitFor(_bridge->startTunnel(_config()))), expectedError);
    // There is no upper bound, since that would depend on how busy the machine is.
    QVERIFY(timer.elapsed() >= minimumMs);
    QCOMPARE(_bridge->getConnectionState(), expectedState);
}

void EngineSimTest::stopCancelsPendingStart_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("value");

    QTest::newRow("start that never returns") << QByteArray("KORVEX_SIM_START_HANG") << QByteArray("1");
    // Ten minutes, against the ten seconds of kSettleMs: the start can end in time only if the
    // stop cancels it.
    QTest::newRow("long start delay") << QByteArray("KORVEX_SIM_START_DELAY_MS") << QByteArray("600000");
}

void EngineSimTest::stopCancelsPendingStart()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, value);

    qputenv(variable.constData(), value);
    // The engine logs when it holds a start back: the stop must meet it there.
    // The log outlives each case, so only a line this start writes counts.
    const QString log = _home->stateDir() + QStringLiteral("/korvex/korvex.log");
    const QString heldBack = QStringLiteral("start held back");
    // The second row begins with the line from the first already in the log. Waiting for the count
    // to grow, and not merely for the text, keeps the old line from being taken for the new one.
    const int heldBefore = _fileText(log).count(heldBack);
    // The task is kept and not waited for, so that the test can go on while the start is pending.
    auto start = _bridge->startTunnel(_config());
    QTRY_VERIFY_WITH_TIMEOUT(_fileText(log).count(heldBack) > heldBefore, kSettleMs);
    // The log line says that the start is held back, and the unfinished task confirms that it has
    // not returned.
    QVERIFY(!start.isReady());

    QCOMPARE(errorOf(QCoro::waitFor(_bridge->stopTunnel())), QString());
    // The stop may complete before the result of the cancelled start is delivered to this thread,
    // so readiness is polled.
    QTRY_VERIFY_WITH_TIMEOUT(start.isReady(), kSettleMs);
    const QString result = errorOf(QCoro::waitFor(start));
    QVERIFY2(result.startsWith(QStringLiteral("start cancelled")), qPrintable(result));
    // The late start leaves no tunnel behind.
    QCOMPARE(_bridge->getConnectionState(), QStringLiteral("disconnected"));
    QCOMPARE(_bridge->getListenAddr(), QString());
}

void EngineSimTest::reconnectingAfterUptime_data()
{
    QTest::addColumn<QByteArray>("afterSeconds");
    QTest::addColumn<QString>("expectedState");

    // Zero seconds of uptime are reached at once, so the row needs no waiting.
    QTest::newRow("reached") << QByteArray("0") << "reconnecting";
    QTest::newRow("not yet reached") << QByteArray("3600") << "connected";
    QTest::newRow("not set") << QByteArray() << "connected";
}

void EngineSimTest::reconnectingAfterUptime()
{
    QFETCH(QByteArray, afterSeconds);
    QFETCH(QString, expectedState);

    // isNull() keeps "not set" apart from a variable that is set but empty.
    if (!afterSeconds.isNull())
        qputenv("KORVEX_SIM_RECONNECTING_AFTER_S", afterSeconds);
    QVERIFY(!_startListener().isEmpty());

    QCOMPARE(_bridge->getConnectionState(), expectedState);
    const auto stats = _bridge->getStats();
    QVERIFY(stats);
    // A reconnecting tunnel still counts as connected. The difference shows in the state text
    // alone.
    QVERIFY(stats->connected);
    QCOMPARE(stats->connState, expectedState);

    // Read on every call: clearing it brings the tunnel back.
    qunsetenv("KORVEX_SIM_RECONNECTING_AFTER_S");
    QCOMPARE(_bridge->getConnectionState(), QStringLiteral("connected"));
}

void EngineSimTest::failingExport_data()
{
    QTest::addColumn<QByteArray>("failing");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("expected");

    QTest::newRow("action") << QByteArray("KorvexSetKillSwitch") << "kill switch"
                            << "simulated failure: KorvexSetKillSwitch";
    QTest::newRow("start") << QByteArray("KorvexStartTunnel") << "start"
                           << "simulated failure: KorvexStartTunnel";
    // getStats() has no way to hand out an error, so a failed call appears as a missing value.
    QTest::newRow("statistics") << QByteArray("KorvexGetStats") << "statistics" << "none";
    QTest::newRow("listen address") << QByteArray("KorvexGetListenAddr") << "listen" << "";
    // The ":null" suffix asks for a null result in place of an error. The bridge gives an empty
    // address for either.
    QTest::newRow("listen address, null result") << QByteArray("KorvexGetListenAddr:null")
                                                 << "listen" << "";
    QTest::newRow("connection test") << QByteArray("KorvexTestConnection") << "probe"
                                     << "simulated failure: KorvexTestConnection";
    // Several exports may be named, separated by commas, and the space after the comma must not
    // keep the second name from matching.
    QTest::newRow("one of a list") << QByteArray("KorvexGetStats, KorvexSetKillSwitch")
                                   << "kill switch" << "simulated failure: KorvexSetKillSwitch";
    // The counterpart to the first row: a fault set for another export must leave this call
    // working.
    QTest::newRow("other export") << QByteArray("KorvexGetStats") << "kill switch" << "";
}

void EngineSimTest::failingExport()
{
    QFETCH(QByteArray, failing);
    QFETCH(QString, operation);
    QFETCH(QString, expected);

    EchoServer echo;
    // The tunnel is started before the fault is set, otherwise the row for KorvexStartTunnel would
    // fail here already.
    QVERIFY(!_startListener().isEmpty());
    qputenv("KORVEX_SIM_FAIL_EXPORT", failing);

    QString observed;
    // Each branch reduces its result to one text, so that a single comparison serves all rows.
    if (operation == QStringLiteral("kill switch")) {
        observed = errorOf(QCoro::waitFor(_bridge->setKillSwitch(true)));
    } else if (operation == QStringLiteral("start")) {
        observed = errorOf(QCoro::waitFor(_bridge->startTunnel(_config())));
    } else if (operation == QStringLiteral("statistics")) {
        observed = _bridge->getStats() ? QStringLiteral("stats") : QStringLiteral("none");
    } else if (operation == QStringLiteral("listen")) {
        observed = _bridge->getListenAddr();
    } else {
        // Called without transport and psk, which leads to the shorter export that the "connection
        // test" row makes fail.
        const auto result = QCoro::waitFor(_bridge->testConnection(
            QStringLiteral("127.0.0.1:%1").arg(echo.port()), QString(), QString()));
        observed = result.error.value_or(QString());
    }
    QCOMPARE(observed, expected);
}

// --- policy and settings ------------------------------------------------------

void EngineSimTest::policyStatusFollowsOverridesAndOverlay()
{
    // Asks the engine anew on each call, so each check sees the effect of the change just before
    // it.
    const auto status = [this] { return jsonObject(_bridge->getPolicyStatus()); };
    const QJsonArray categories = status().value("categories").toArray();
    QVERIFY(categories.size() >= 3);
    QCOMPARE(status().value("active").toBool(), false);
    QCOMPARE(status().value("reason").toString(), QStringLiteral("not_started"));

    // The code is taken from the engine's own list, so the test does not depend on which
    // categories exist.
    const QString code = categories.first().toObject().value("code").toString();
    const auto category = [&] {
        for (const auto &item : status().value("categories").toArray()) {
            if (item.toObject().value("code").toString() == code)
                return item.toObject();
        }
        return QJsonObject();
    };
    // There are three situations: no key, false and true. Clearing has to remove the key again,
    // not set it to true.
    QVERIFY(!category().contains("user_override"));
    QCOMPARE(errorOf(_bridge->setPolicyCategoryEnabled(code, false)), QString());
    // Compared as a QJsonValue because a missing key is undefined and not equal to false, whereas
    // toBool() would turn both into false.
    QCOMPARE(category().value("user_override"), QJsonValue(false));
    QCOMPARE(errorOf(_bridge->setPolicyCategoryEnabled(code, true)), QString());
    QCOMPARE(category().value("user_override"), QJsonValue(true));
    QCOMPARE(errorOf(_bridge->clearPolicyCategoryOverride(code)), QString());
    QVERIFY(!category().contains("user_override"));

    QVERIFY(!_startListener().isEmpty());
    // The policy is active while a tunnel runs. Without one it was reported above as
    // "not_started".
    QCOMPARE(status().value("active").toBool(), true);
    QVERIFY(status().value("active_rule_count").toInt() > 0);

    const QString overlay =
        QStringLiteral(R"([{"type":"domain_suffix","value":"example.org","action":"bypass"}])");
    // The first argument disables the policy: the overlay is stored all the same, but the policy
    // goes inactive although the tunnel is running.
    QCOMPARE(errorOf(_bridge->setUserPolicyOverlay(true, overlay)), QString());
    QCOMPARE(status().value("user_overlay").toArray(), QJsonDocument::fromJson(overlay.toUtf8()).array());
    QCOMPARE(status().value("policy_disabled").toBool(), true);
    QCOMPARE(status().value("active").toBool(), false);
    // Switches the policy back on and empties the overlay, because the engine keeps both for the
    // cases that follow.
    QCOMPARE(errorOf(_bridge->setUserPolicyOverlay(false, QStringLiteral("[]"))), QString());
    QCOMPARE(status().value("active").toBool(), true);

    QCOMPARE(errorOf(QCoro::waitFor(_bridge->refreshPolicy())), QString());
    QVERIFY(!status().value("last_refreshed").toString().isEmpty());
}

void EngineSimTest::policyRejectsBadInput_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("fragment");

    QTest::newRow("switch unknown category") << "switch" << "no-such-category" << "unknown policy category";
    QTest::newRow("clear unknown category") << "clear" << "no-such-category" << "unknown policy category";
    QTest::newRow("overlay not JSON") << "overlay" << "[{" << "invalid policy overlay";
    QTest::newRow("overlay not an array") << "overlay" << R"({"type":"domain_suffix"})"
                                          << "invalid policy overlay";
    QTest::newRow("overlay rule not an object") << "overlay" << R"(["example.org"])"
                                                << "invalid policy overlay";
}

void EngineSimTest::policyRejectsBadInput()
{
    QFETCH(QString, operation);
    QFETCH(QString, argument);
    QFETCH(QString, fragment);

    // A recognisable overlay is put in place first, so a rejected one that had replaced or emptied
    // it would change the status.
    const QString kept = QStringLiteral(R"([{"type":"domain_suffix","value":"kept.example","action":"block"}])");
    QCOMPARE(errorOf(_bridge->setUserPolicyOverlay(false, kept)), QString());
    const QString before = _bridge->getPolicyStatus();

    std::optional<QString> result;
    if (operation == QStringLiteral("switch"))
        result = _bridge->setPolicyCategoryEnabled(argument, true);
    else if (operation == QStringLiteral("clear"))
        result = _bridge->clearPolicyCategoryOverride(argument);
    else
        result = _bridge->setUserPolicyOverlay(true, argument);
    QVERIFY2(errorOf(result).contains(fragment), qPrintable(errorOf(result)));
    // The complete status text must be unchanged. The rejected overlay came with the policy
    // disabled, so applying even that half of the call would show.
    QCOMPARE(_bridge->getPolicyStatus(), before);
    QCOMPARE(errorOf(_bridge->setUserPolicyOverlay(false, QStringLiteral("[]"))), QString());
}

void EngineSimTest::dnsUpstreamValidation_data()
{
    QTest::addColumn<QString>("upstream");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("IPv4 and port") << "1.1.1.1:53" << true;
    QTest::newRow("name and port") << "dns.example.net:853" << true;
    // The brackets keep the colons of the address apart from the one before the port.
    QTest::newRow("bracketed IPv6") << "[2606:4700::1111]:53" << true;
    QTest::newRow("no port") << "1.1.1.1" << false;
    // Ports run from 1 to 65535, and this row and the next lie just outside on either side.
    QTest::newRow("port zero") << "1.1.1.1:0" << false;
    QTest::newRow("port too large") << "1.1.1.1:65536" << false;
    QTest::newRow("port not a number") << "1.1.1.1:dns" << false;
    QTest::newRow("empty") << "" << false;
}

void EngineSimTest::dnsUpstreamValidation()
{
    QFETCH(QString, upstream);
    QFETCH(bool, accepted);

    // No tunnel is started here, so the address is judged on its form alone.
    const QString result = errorOf(QCoro::waitFor(_bridge->setDnsUpstream(upstream)));
    QVERIFY2(result.isEmpty() == accepted, qPrintable(result));
}

void EngineSimTest::killSwitchShowsInStatistics()
{
    TunnelConfig config = _config();
    // The switch reaches the engine in two ways: inside the start request here, and by a call to
    // the running tunnel below, which has to win.
    config.killSwitch = true;
    QCOMPARE(errorOf(QCoro::waitFor(_bridge->startTunnel(config))), QString());
    QCOMPARE(_rawStats().value("kill_switch"), QJsonValue(true));
    QCOMPARE(errorOf(QCoro::waitFor(_bridge->setKillSwitch(false))), QString());
    QCOMPARE(_rawStats().value("kill_switch"), QJsonValue(false));
}

void EngineSimTest::autostartEntryFollowsInstallState_data()
{
    QTest::addColumn<QString>("overrideDir");
    QTest::addColumn<bool>("installable");

    QTest::newRow("desktop's autostart folder") << QString() << true;
    QTest::newRow("overridden folder") << "custom/autostart" << true;
    // The parent is a regular file, so no folder can be created beneath it.
    QTest::newRow("folder cannot be made") << "a-plain-file/autostart" << false;
}

void EngineSimTest::autostartEntryFollowsInstallState()
{
    QFETCH(QString, overrideDir);
    QFETCH(bool, installable);

    // Created for each row, though just the last one has its folder path run into it.
    QFile plainFile(_home->path() + QStringLiteral("/a-plain-file"));
    QVERIFY(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    const QString dir = overrideDir.isEmpty() ? _home->configDir() + QStringLiteral("/autostart")
                                              : _home->path() + QLatin1Char('/') + overrideDir;
    // Left unset in the first row, where the engine has to find the folder below the home's config
    // directory by itself.
    if (!overrideDir.isEmpty())
        qputenv("KORVEX_SIM_AUTOSTART_DIR", dir.toUtf8());
    const QString entry = dir + QStringLiteral("/korvex.desktop");
    QVERIFY(!_bridge->isAutostartInstalled());

    const QString installed = errorOf(QCoro::waitFor(_bridge->installAutostart()));
    if (!installable) {
        // A failed installation has to say why and must not be reported as installed.
        QVERIFY(!installed.isEmpty());
        QVERIFY(!_bridge->isAutostartInstalled());
        return;
    }
    QCOMPARE(installed, QString());
    QVERIFY(_bridge->isAutostartInstalled());
    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
    // The newlines on both sides make the whole line count, quotes included. The entry has to
    // start this very program.
    QVERIFY2(text.contains(QStringLiteral("\nExec=\"%1\"\n").arg(QCoreApplication::applicationFilePath())),
             qPrintable(text));
    // Written through a temporary file that does not stay behind.
    QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("korvex.desktop")});

    QCOMPARE(errorOf(QCoro::waitFor(_bridge->uninstallAutostart())), QString());
    QVERIFY(!QFile::exists(entry));
    QVERIFY(!_bridge->isAutostartInstalled());
    // Removing an entry that is no longer there counts as success.
    QCOMPARE(errorOf(QCoro::waitFor(_bridge->uninstallAutostart())), QString());
}

void EngineSimTest::logNamesServerButNoSecrets_data()
{
    QTest::addColumn<QString>("overridePath");

    QTest::newRow("platform log path") << QString();
    // The test does not create these two folder levels, so the engine has to do it before it can
    // write.
    QTest::newRow("overridden path") << "logs/deeper/engine.log";
}

void EngineSimTest::logNamesServerButNoSecrets()
{
    QFETCH(QString, overridePath);

    const QString logFile = overridePath.isEmpty()
                                ? _home->stateDir() + QStringLiteral("/korvex/korvex.log")
                                : _home->path() + QLatin1Char('/') + overridePath;
    if (!overridePath.isEmpty())
        qputenv("KORVEX_SIM_LOG_FILE", logFile.toUtf8());

    // Both texts are distinctive enough that a match in the log can come from nowhere but these
    // two fields.
    const QString psk = QStringLiteral("psk-never-in-the-log-7f3a");
    const QString userId = QStringLiteral("user-never-in-the-log-0c1d");
    TunnelConfig config = _config();
    config.server = QStringLiteral("127.0.0.1:4443");
    config.transport = QStringLiteral("obfs");
    config.psk = psk;
    config.userId = userId;
    QCOMPARE(errorOf(QCoro::waitFor(_bridge->startTunnel(config))), QString());
    // The result is ignored, as nothing has to listen on that port. The call is made because it
    // also hands the psk to the engine.
    QCoro::waitFor(_bridge->testConnection(config.server, config.sni, config.fingerprint,
                                           config.transport, psk));
    // The log is read after the stop, so it covers a start, a probe and a stop.
    QCOMPARE(errorOf(QCoro::waitFor(_bridge->stopTunnel())), QString());

    QFile file(logFile);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(logFile));
    const QString text = QString::fromUtf8(file.readAll());
    // Shows that this is the right log and that the start was written to it. Without this check
    // the two below would pass on an empty file.
    QVERIFY2(text.contains(QStringLiteral("server=127.0.0.1:4443 transport=obfs")), qPrintable(text));
    QVERIFY(!text.contains(psk));
    QVERIFY(!text.contains(userId));
}

KORVEX_TEST_GUILESS_MAIN(EngineSimTest)

#include "engine_sim_test.moc"
