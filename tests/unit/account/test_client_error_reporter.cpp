// The client-error reporter: what it posts, when it posts nothing, and that
// no failure reaches its caller.
#include "account/client_error_reporter.h"
#include "support/await_task.h"
#include "support/scripted_http_server.h"
#include "support/test_class.h"
#include "util/log.h"

#include <QtTest>

using namespace std::chrono_literals;

namespace {

// The same string is expected as the User-Agent header and as client_version in the body. The JSON
// literals below spell it out again, so they have to change together with it.
constexpr char reporterAgent[] = "korvex-linux/2.0.1";

// Holds what a reporter asks for through its callbacks. Tests change serverUrl or session to take
// one away or point it elsewhere.
struct ReporterFixture
{
    ReporterFixture()
    {
        // QVERIFY would only return from the constructor and let the test go on with a dead
        // server, so the process is stopped instead.
        if (!server.listen())
            qFatal("the scripted server cannot listen");
        // The base ends in /api and the reporter adds the rest, which gives the
        // /api/v1/support/client-errors path scripted below.
        serverUrl = server.baseUrl().toString() + QStringLiteral("/api");
        // The time lies 3600 seconds in the past, so a report that goes out shows that an expired
        // session is still used.
        session = Session{QStringLiteral("secret-access"), QStringLiteral("secret-refresh"),
                          QDateTime::currentDateTime().addSecs(-3600)};
    }

    // The callbacks capture the fixture, not copies of its fields, so the fixture must outlive the
    // reporter and every report still running.
    ClientErrorReporter reporter(std::chrono::milliseconds limit = 2s)
    {
        return ClientErrorReporter([this] { return serverUrl; }, [this] { return session; },
                                   QString::fromLatin1(reporterAgent), QStringLiteral("linux"), limit);
    }

    ScriptedHttpServer server;
    QString serverUrl;
    std::optional<Session> session;
};

} // namespace

class TestClientErrorReporter : public QObject
{
    Q_OBJECT

private slots:
    void postsTheReport_data();
    void postsTheReport();
    void sendsNothingWithoutServerOrSession_data();
    void sendsNothingWithoutServerOrSession();
    void failuresAreLoggedAndDropped_data();
    void failuresAreLoggedAndDropped();
    void reportOutlivesItsReporter();
};

void TestClientErrorReporter::postsTheReport_data()
{
    QTest::addColumn<QString>("serverAddr");
    QTest::addColumn<QString>("sni");
    QTest::addColumn<QByteArray>("body");

    // The adjacent literals join into one line of JSON that is compared byte for byte, so the
    // order of the keys counts as well.
    QTest::newRow("all keys") << "1.2.3.4:443" << "cdn.example"
                              << QByteArray(R"({"message":"handshake failed","server_addr":"1.2.3.4:443",)"
                                            R"("sni":"cdn.example","client_version":"korvex-linux/2.0.1",)"
                                            R"("platform":"linux"})");
    // An empty string means the key is absent, not present with an empty value.
    QTest::newRow("empty address and name left out")
        << "" << "" << QByteArray(R"({"message":"handshake failed","client_version":"korvex-linux/2.0.1",)"
                                  R"("platform":"linux"})");
}

void TestClientErrorReporter::postsTheReport()
{
    QFETCH(QString, serverAddr);
    QFETCH(QString, sni);
    QFETCH(QByteArray, body);

    ReporterFixture fixture;
    // The reply is a 500 on purpose: the await below must still end without an exception.
    fixture.server.expect("POST", "/api/v1/support/client-errors", ScriptedResponse::json(500, "ignored"));
    ClientErrorReporter reporter = fixture.reporter();
    awaitTask(reporter.report(QStringLiteral("handshake failed"), serverAddr, sni));
    // A failed QCOMPARE leaves the test, so first() is not reached on an empty list.
    QCOMPARE(fixture.server.requests().size(), 1);
    const RecordedRequest request = fixture.server.requests().first();
    QCOMPARE(request.body, body);
    QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
    // The token as it is, expired or not: the reporter never refreshes.
    QCOMPARE(request.header("Authorization"), QByteArray("Bearer secret-access"));
    QCOMPARE(request.header("User-Agent"), QByteArray(reporterAgent));
}

void TestClientErrorReporter::sendsNothingWithoutServerOrSession_data()
{
    QTest::addColumn<bool>("hasServer");
    QTest::addColumn<bool>("hasSession");

    QTest::newRow("no server URL") << false << true;
    QTest::newRow("no session") << true << false;
}

void TestClientErrorReporter::sendsNothingWithoutServerOrSession()
{
    QFETCH(bool, hasServer);
    QFETCH(bool, hasSession);

    ReporterFixture fixture;
    if (!hasServer)
        fixture.serverUrl.clear();
    if (!hasSession)
        fixture.session.reset();
    ClientErrorReporter reporter = fixture.reporter();
    // report() waits for its post, so a request would have arrived by now.
    awaitTask(reporter.report(QStringLiteral("boom")));
    QVERIFY(fixture.server.requests().isEmpty());
}

void TestClientErrorReporter::failuresAreLoggedAndDropped_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("logged");

    // The 300 ms limit given below appears in the log as 0.3s.
    QTest::newRow("server never answers") << "stall" << "request did not finish within 0.3s";
    // This row looks for the common prefix only, as the socket's own wording may differ between
    // systems.
    QTest::newRow("connection refused") << "refused" << "ClientErrorReporter: report failed: ";
    QTest::newRow("plain http off this machine") << "insecure" << "refused: only https";
}

void TestClientErrorReporter::failuresAreLoggedAndDropped()
{
    QFETCH(QString, failure);
    QFETCH(QString, logged);

    ReporterFixture fixture;
    ScriptedResponse stall;
    stall.stall = true;
    // Scripted for every row, but only "stall" reaches it, since the other two rows replace the
    // server URL.
    fixture.server.expect("POST", "/api/v1/support/client-errors", stall);
    // Port 1 on the loopback address normally has no listener, so the connection is turned down at
    // once.
    if (failure == QLatin1String("refused"))
        fixture.serverUrl = QStringLiteral("http://127.0.0.1:1/api");
    if (failure == QLatin1String("insecure"))
        fixture.serverUrl = QStringLiteral("http://api.example.net/api");
    ClientErrorReporter reporter = fixture.reporter(300ms);
    // The tap is in place before the report starts, so that it sees the lines logged while the
    // report runs.
    Log::Tap tap;
    awaitTask(reporter.report(QStringLiteral("boom"), QStringLiteral("1.2.3.4:443")));
    QVERIFY2(tap.contains(QStringLiteral("ClientErrorReporter: report failed: ")), qPrintable(tap.lines().join('\n')));
    QVERIFY2(tap.contains(logged), qPrintable(tap.lines().join('\n')));
    // The access token must stay out of the log even when the request that carried it fails.
    QVERIFY(!tap.contains(QStringLiteral("secret-access")));
}

// The start-up gate hands the tunnel model a fresh reporter on every
// rebuild; a report still running keeps going safely.
void TestClientErrorReporter::reportOutlivesItsReporter()
{
    ReporterFixture fixture;
    ScriptedResponse late = ScriptedResponse::json(200, "{}");
    // The delay keeps the report waiting while its reporter is destroyed, yet stays well inside
    // the 2 s limit.
    late.delayMs = 100;
    fixture.server.expect("POST", "/api/v1/support/client-errors", late);
    auto reporter = std::make_unique<ClientErrorReporter>(fixture.reporter());
    // A QCoro task starts running when it is called and returns at its first suspension. After the
    // reset below, the rest of the coroutine must not touch the reporter's members.
    QCoro::Task<> pending = reporter->report(QStringLiteral("boom"));
    reporter.reset();
    awaitTask(std::move(pending));
    QCOMPARE(fixture.server.requests().size(), 1);
}

KORVEX_TEST_GUILESS_MAIN(TestClientErrorReporter)
#include "test_client_error_reporter.moc"
