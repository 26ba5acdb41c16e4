// The update endpoint's client: how versions compare, which answers count
// as an update, and which are raised as failures.
#include "account/transport_error.h"
#include "account/user_agent_client.h"
#include "support/await_task.h"
#include "support/scripted_http_server.h"
#include "support/test_class.h"
#include "update/update_service.h"

#include <QtTest>

using namespace std::chrono_literals;

// compareVersions() is tested as a plain function, the rest against a scripted server that each
// test sets up for itself. The outcomes of fetchLatest() fall into three kinds: a version, an
// empty result when there is no update, and an exception. answers() covers the first two and
// failuresAreRaised() the third, so a change in how an answer is classed moves its row from one
// table to the other.
class TestUpdateService : public QObject
{
    Q_OBJECT

private slots:
    void compareVersions_data();
    void compareVersions();
    void answers_data();
    void answers();
    void requestShape();
    void failuresAreRaised_data();
    void failuresAreRaised();
};

void TestUpdateService::compareVersions_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("sign");

    // As text "10" would sort before "3"; as numbers 10 is greater than 3, so the first version
    // wins.
    QTest::newRow("third part compares as a number") << "1.2.10" << "1.2.3" << 1;
    QTest::newRow("build suffix ignored") << "1.2.3+45" << "1.2.3" << 0;
    QTest::newRow("pre-release ignored") << "1.2.3-rc1" << "1.2.3" << 0;
    QTest::newRow("fourth part ignored, missing third is 0") << "1.2.0.9" << "1.2" << 0;
    QTest::newRow("older major") << "0.9.9" << "1.0.0" << -1;
    QTest::newRow("surrounding spaces") << " 2.0.0 " << "1.9.9" << 1;
    // A part that cannot be read does not spoil those after it: "1.x.5" becomes 1, 0, 5.
    QTest::newRow("unreadable part counts 0") << "1.x.5" << "1.0.5" << 0;
    QTest::newRow("empty is 0.0.0") << "" << "0.0.0" << 0;
    QTest::newRow("suffix before the build mark") << "1.4.0-beta+7" << "1.4.1" << -1;
}

void TestUpdateService::compareVersions()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, sign);
    const qint64 result = UpdateService::compareVersions(a, b);
    // Only the sign of the result is promised, not its size, so it is reduced to 1, 0 or -1: a
    // result of 7 gives 1 - 0 = 1, a result of -7 gives 0 - 1 = -1.
    QCOMPARE((result > 0) - (result < 0), sign);
    // Equal versions are not newer, so a sign of 0 must give false.
    QCOMPARE(UpdateService::isNewer(a, b), sign > 0);
}

void TestUpdateService::answers_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("version"); // empty: no update
    QTest::addColumn<QString>("url");

    QTest::newRow("full answer") << 200
                                 << QByteArray(R"({"version":"1.4.0","url":"https://korvex.example/dl",)"
                                               R"("platform":"linux","display_name":"Korvex 1.4"})")
                                 << "1.4.0" << "https://korvex.example/dl";
    QTest::newRow("url absent") << 200 << QByteArray(R"({"version":"1.4.0"})") << "1.4.0" << "";
    // An address alone is no update; without a version the whole answer counts as empty.
    QTest::newRow("empty version") << 200 << QByteArray(R"({"version":"","url":"https://x.example"})") << ""
                                   << "";
    QTest::newRow("version absent") << 200 << QByteArray("{}") << "" << "";
    // Valid JSON of another shape means no update, while a 200 body that is not JSON at all is
    // raised as a failure.
    QTest::newRow("not an object") << 200 << QByteArray(R"(["1.4.0"])") << "" << "";
    // The version in the body must not count, because the status already says there is no release.
    QTest::newRow("not found") << 404 << QByteArray(R"({"version":"9.9.9"})") << "" << "";
    // The status decides before the body is parsed: the same "busy" under a 200 would be raised.
    QTest::newRow("server error, body not JSON") << 503 << QByteArray("busy") << "" << "";
}

void TestUpdateService::answers()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, version);
    QFETCH(QString, url);

    ScriptedHttpServer server;
    QVERIFY(server.listen());
    server.expect("GET", "/api/v1/public/updates/linux", ScriptedResponse::json(status, body));
    UpdateService service(server.baseUrl().toString() + "/api", std::make_shared<UserAgentClient>("korvex-linux/1.0.0"));

    const std::optional<UpdateInfo> info = awaitTask(service.fetchLatest("linux"));
    // An empty version in the row stands for an empty result, so the url column is compared only
    // when there is an update.
    QCOMPARE(info.has_value(), !version.isEmpty());
    if (info) {
        QCOMPARE(info->version, version);
        QCOMPARE(info->url, url);
    }
    QVERIFY(server.unexpected().isEmpty());
}

void TestUpdateService::requestShape()
{
    ScriptedHttpServer server;
    QVERIFY(server.listen());
    server.expect("GET", "/api/v1/public/updates/windows", ScriptedResponse::json(200, "{}"));
    // The base ends in a slash here and in answers() it does not; both must lead to the same path,
    // without a doubled slash.
    UpdateService service(server.baseUrl().toString() + "/api/", std::make_shared<UserAgentClient>("korvex-windows/1.0.0"));

    (void)awaitTask(service.fetchLatest("windows"));
    QCOMPARE(server.requests().size(), 1);
    const RecordedRequest request = server.requests().first();
    QCOMPARE(request.header("Accept"), QByteArray("application/json"));
    // The endpoint is public, so the request must carry no credentials.
    QVERIFY(request.header("Authorization").isEmpty());
    QCOMPARE(request.header("User-Agent"), QByteArray("korvex-windows/1.0.0"));
}

void TestUpdateService::failuresAreRaised_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("stall");

    QTest::newRow("200 that is not JSON") << QByteArray("<html>maintenance</html>") << false;
    // A missing version means no update, but a number in its place is a malformed answer and is
    // raised.
    QTest::newRow("version of the wrong kind") << QByteArray(R"({"version":140})") << false;
    QTest::newRow("no answer in time") << QByteArray() << true;
}

void TestUpdateService::failuresAreRaised()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, stall);

    ScriptedHttpServer server;
    QVERIFY(server.listen());
    // The status is 200 in every row, so the failure can come only from the body or from the
    // missing answer.
    ScriptedResponse response = ScriptedResponse::json(200, body);
    response.stall = stall;
    server.expect("GET", "/v1/public/updates/linux", response);
    // The base has no "/api" here and neither has the expected path: that prefix comes from the
    // caller's address, not from the service. The 200ms limit ends the stalled row quickly.
    UpdateService service(server.baseUrl().toString(), std::make_shared<UserAgentClient>("korvex-linux/1.0.0", 200ms));

    // Any exception derived from std::exception passes; the exact type is left open.
    QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(service.fetchLatest("linux")));
}

KORVEX_TEST_GUILESS_MAIN(TestUpdateService)
#include "test_update_service.moc"
