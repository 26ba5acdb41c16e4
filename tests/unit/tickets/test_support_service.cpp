// The support-ticket client on the wire: what a new ticket carries, how each
// answer is read, and what a failure becomes.
#include "account/api_exception.h"
#include "support/await_task.h"
#include "support/support_http_error.h"
#include "support/support_not_logged_in.h"
#include "support/support_service.h"
#include "support/test_class.h"
#include "ticket_fixture.h"

#include <QTest>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// A member as text: strings as they are, anything else in its JSON form.
QString textOf(const Json &value)
{
    // A JSON true becomes the text "true", so flags can be compared like strings.
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString::fromStdString(value.dump());
}

// Json is ordered_json, which keeps members in the order they were parsed, so comparing this list
// checks the order on the wire as well as the names.
QStringList keysOf(const Json &object)
{
    QStringList keys;
    for (const auto &[key, value] : object.items())
        keys.append(QString::fromStdString(key));
    return keys;
}

} // namespace

// Runs the support client against a local server owned by the fixture. Each test, and each data
// row, gets a new signed-in fixture from init(), sets routes for the answers it needs, calls the
// service through awaitTask(), then compares the result or exception with what the server
// recorded. cleanup() then fails the test if a request arrived that no route covers, so a wrong
// path is caught even where the test body does not look at it.
class TestSupportService : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void ticketBody_data();
    void ticketBody();
    void submitAnswers_data();
    void submitAnswers();
    void submitRetriesOnceAfterRejectedToken();
    void signedOut();
    void listReadsLeniently();
    void listFailures_data();
    void listFailures();
    void threadOfEncodedId();
    void reply();

private:
    SupportService service() const { return _fixture->support->service(); }
    // Answers every request to the tickets collection with `response`.
    void answerTickets(const QByteArray &method, ScriptedResponse response);
    // Gives a null Json when no support request was recorded; a body that is not JSON makes the
    // parse throw.
    Json lastBody() const;

    std::unique_ptr<TicketFixture> _fixture;
};

void TestSupportService::init()
{
    _fixture = std::make_unique<TicketFixture>();
    QVERIFY(_fixture->signIn());
}

void TestSupportService::cleanup()
{
    // Must come before the reset, because the server and its list of unexpected requests go away
    // with the fixture.
    QVERIFY2(_fixture->server.unexpected().isEmpty(), qPrintable(_fixture->server.unexpected().join("; ")));
    _fixture.reset();
}

void TestSupportService::answerTickets(const QByteArray &method, ScriptedResponse response)
{
    // The response is captured by value because the handler runs later, after this function and
    // its parameter are gone.
    _fixture->server.route(method, "/v1/support/tickets", [response](const RecordedRequest &) { return response; });
}

Json TestSupportService::lastBody() const
{
    const QList<RecordedRequest> requests = _fixture->supportRequests();
    return requests.isEmpty() ? Json() : Json::parse(requests.last().body.toStdString());
}

void TestSupportService::ticketBody_data()
{
    QTest::addColumn<bool>("anonymous");
    QTest::addColumn<bool>("withLogs");
    QTest::addColumn<int>("logLines");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("contextKeys");
    // A value of -1 means that no log text is expected; such rows also leave "logs" out of keys.
    QTest::addColumn<int>("sentLines");

    const QStringList named{"app_version", "platform", "tunnel_state", "email", "plan"};
    const QStringList unnamed{"app_version", "platform", "tunnel_state"};
    QTest::newRow("named, 1,200 log lines give the last 500")
        << false << true << 1200 << QStringList{"subject", "category", "body", "context", "logs"} << named << 500;
    QTest::newRow("anonymous: flagged, no e-mail or plan")
        << true << false << 0 << QStringList{"subject", "category", "body", "anonymous", "context"} << unnamed
        << -1;
    // With nothing logged the "logs" member is left out altogether, not sent empty.
    QTest::newRow("logs asked for but the log is empty")
        << false << true << 0 << QStringList{"subject", "category", "body", "context"} << named << -1;
    QTest::newRow("logs not asked for") << false << false << 40
                                        << QStringList{"subject", "category", "body", "context"} << named << -1;
}

void TestSupportService::ticketBody()
{
    QFETCH(bool, anonymous);
    QFETCH(bool, withLogs);
    QFETCH(int, logLines);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, contextKeys);
    QFETCH(int, sentLines);
    // The log has to be filled before the ticket is submitted, since the submit call takes only
    // the withLogs flag and no log text.
    _fixture->writeLog(logLines);
    answerTickets("POST", ScriptedResponse::json(201, R"({"id":"t-9","number":9})"));

    const SupportContext context = _fixture->support->context(anonymous);
    const SupportSubmitResult result = awaitTask(service().submitTicket(
        anonymous, withLogs, context, QStringLiteral("  my   VPN\n\tdrops  "), SupportType::Other));

    QVERIFY(result.ok);
    QCOMPARE(result.number, 9);
    const RecordedRequest request = _fixture->supportRequests().value(0);
    // Anonymous or not, the ticket goes out under the account's token.
    QCOMPARE(request.header("Authorization"), QByteArray("Bearer acc-token-1"));
    QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
    const Json body = lastBody();
    // This check has to precede the lookups below: body is const, and operator[] on a const
    // nlohmann object requires the key to exist.
    QCOMPARE(keysOf(body), keys);
    // The subject is made from the message: runs of whitespace, including the newline and tab,
    // shrink to one space, the ends are trimmed and the type goes in front. The body member keeps
    // the message exactly as typed.
    QCOMPARE(textOf(body["subject"]), "[Other] my VPN drops");
    QCOMPARE(textOf(body["category"]), "other");
    QCOMPARE(textOf(body["body"]), "  my   VPN\n\tdrops  ");
    QCOMPARE(keysOf(body["context"]), contextKeys);
    QCOMPARE(textOf(body["context"]["app_version"]), TicketFixture::userAgent);
    QCOMPARE(textOf(body["context"]["tunnel_state"]), "disconnected");
    if (anonymous)
        QCOMPARE(textOf(body["anonymous"]), "true");
    if (sentLines > 0) {
        const QStringList lines = QString::fromStdString(body["logs"].get<std::string>()).split('\n');
        QCOMPARE(lines.size(), sentLines);
        QCOMPARE(lines.last(), QStringLiteral("line %1").arg(logLines));
    }
}

void TestSupportService::submitAnswers_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("ok");
    // A value of -1 stands for a result without a number.
    QTest::addColumn<int>("number");

    QTest::newRow("201, number as 42.0") << 201 << QByteArray(R"({"number":42.0})") << true << 42;
    QTest::newRow("200, number and id") << 200 << QByteArray(R"({"id":"t-1","number":7})") << true << 7;
    // Any 2xx row counts as sent even if its answer cannot be read; only the ticket number is
    // lost. Reporting a failure here would invite the user to send the same ticket twice.
    QTest::newRow("200, not JSON") << 200 << QByteArray("thanks!") << true << -1;
    // A member of the wrong type spoils the whole answer: the id is not text, so the valid number
    // 7 is dropped too.
    QTest::newRow("200, id not text") << 200 << QByteArray(R"({"id":5,"number":7})") << true << -1;
    // Stricter than the ticket list, where a number given as text is still read.
    QTest::newRow("200, number as text") << 200 << QByteArray(R"({"number":"7"})") << true << -1;
    QTest::newRow("500") << 500 << QByteArray(R"({"error":"boom"})") << false << -1;
    QTest::newRow("400") << 400 << QByteArray(R"({"error":"invalid_input"})") << false << -1;
}

void TestSupportService::submitAnswers()
{
    QFETCH(int, status);
    QFETCH(QByteArray, answer);
    QFETCH(bool, ok);
    QFETCH(int, number);
    answerTickets("POST", ScriptedResponse::json(status, answer));

    const SupportSubmitResult result = awaitTask(
        service().submitTicket(false, false, {}, QStringLiteral("The tunnel drops"), SupportType::Connection));

    QCOMPARE(result.ok, ok);
    // Comparing presence first makes the dereference below valid, since it is reached only when a
    // number is expected and found.
    QCOMPARE(result.number.has_value(), number >= 0);
    if (number >= 0)
        QCOMPARE(*result.number, number);
}

void TestSupportService::submitRetriesOnceAfterRejectedToken()
{
    int attempts = 0;
    // The answer depends on the token and not on the attempt: acc-token-1 gets 401, the refresh
    // route hands out acc-token-2, and the repeated ticket gets 201. That makes two attempts; a
    // retry with the old token would be refused again. The counter is captured by reference, so
    // the submit must finish before this function returns.
    _fixture->server.route("POST", "/v1/support/tickets", [&attempts](const RecordedRequest &request) {
        ++attempts;
        return request.header("Authorization") == "Bearer acc-token-2"
                   ? ScriptedResponse::json(201, R"({"number":3})")
                   : ScriptedResponse::json(401, R"({"error":"unauthorized"})");
    });
    _fixture->server.route("POST", "/v1/auth/refresh", [](const RecordedRequest &) {
        return ScriptedResponse::json(
            200, R"({"access_token":"acc-token-2","refresh_token":"ref-token-2","expires_in":3600})");
    });

    const SupportSubmitResult result =
        awaitTask(service().submitTicket(false, false, {}, QStringLiteral("Billing twice"), SupportType::Billing));

    QVERIFY(result.ok);
    QCOMPARE(result.number, 3);
    QCOMPARE(attempts, 2);
}

void TestSupportService::signedOut()
{
    awaitTask(_fixture->account->logout());
    // Counted after the logout, so that requests made by the logout itself do not disturb the
    // comparison at the end.
    const int before = int(_fixture->server.requests().size());

    const SupportSubmitResult result =
        awaitTask(service().submitTicket(false, true, {}, QStringLiteral("Nothing works"), SupportType::Other));
    // Submitting reports the missing login through ok, while the other three calls throw
    // SupportNotLoggedIn.
    QVERIFY(!result.ok);
    QVERIFY_THROWS_EXCEPTION(SupportNotLoggedIn, awaitTask(service().listMyTickets()));
    QVERIFY_THROWS_EXCEPTION(SupportNotLoggedIn, awaitTask(service().getTicket("t-1")));
    QVERIFY_THROWS_EXCEPTION(SupportNotLoggedIn, awaitTask(service().postMessage("t-1", "hello")));
    QVERIFY(_fixture->supportRequests().isEmpty());
    // The total covers requests outside support as well, so a token refresh attempted while signed
    // out would also fail the test.
    QCOMPARE(int(_fixture->server.requests().size()), before);
}

void TestSupportService::listReadsLeniently()
{
    // One odd ticket must not cost the user the whole list. The second entry has a fractional
    // number, cut from 13.9 to 13, an unreadable date that leaves updatedAt unset, and no status.
    // The third has its number as text, read as 14, and nulls for status and subject. A missing or
    // null status becomes "open".
    answerTickets("GET", ScriptedResponse::json(200, R"({"tickets":[
        {"id":"t-1","number":12,"subject":"Slow","status":"pending","updated_at":"2026-03-07T10:00:00Z",
         "channel":"app","category":"connection","created_at":"2026-03-01T10:00:00Z"},
        {"id":"t-2","number":13.9,"updated_at":"not a date"},
        {"id":"t-3","number":"14","status":null,"subject":null}]})"));

    const QList<SupportTicketSummary> tickets = awaitTask(service().listMyTickets());

    QCOMPARE(_fixture->supportRequests().value(0).target, QByteArray("/v1/support/tickets?status=all"));
    QCOMPARE(tickets.size(), 3);
    QCOMPARE(tickets[0].id, QStringLiteral("t-1"));
    QCOMPARE(tickets[0].status, QStringLiteral("pending"));
    QCOMPARE(tickets[0].updatedAt, QDateTime(QDate(2026, 3, 7), QTime(10, 0), Qt::UTC));
    QCOMPARE(tickets[1].number, 13);
    QCOMPARE(tickets[1].status, QStringLiteral("open"));
    QVERIFY(!tickets[1].updatedAt);
    QCOMPARE(tickets[2].number, 14);
    QCOMPARE(tickets[2].status, QStringLiteral("open"));
    QCOMPARE(tickets[2].subject, QString());
}

void TestSupportService::listFailures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("failure");

    QTest::newRow("503") << 503 << QByteArray("{}") << QStringLiteral("http_503");
    QTest::newRow("404") << 404 << QByteArray("{}") << QStringLiteral("http_404");
    QTest::newRow("2xx that is not JSON") << 200 << QByteArray("<html>") << QStringLiteral("format");
    // An object without a tickets member is read as an empty list, so this row expects no
    // exception.
    QTest::newRow("no tickets member") << 200 << QByteArray("{}") << QString();
}

void TestSupportService::listFailures()
{
    QFETCH(int, status);
    QFETCH(QByteArray, answer);
    QFETCH(QString, failure);
    answerTickets("GET", ScriptedResponse::json(status, answer));

    QString caught;
    // Handlers are tried in order, so the HTTP one stands first and keeps its status check;
    // whatever else is thrown, such as for the 200 answer holding HTML, is labelled "format". If
    // nothing is thrown, caught stays as it was and the list must be empty.
    try {
        const QList<SupportTicketSummary> tickets = awaitTask(service().listMyTickets());
        QVERIFY(tickets.isEmpty());
    } catch (const SupportHttpError &error) {
        caught = QString::fromUtf8(error.what());
        QCOMPARE(error.status(), status);
    } catch (const std::exception &) {
        caught = QStringLiteral("format");
    }
    QCOMPARE(caught, failure);
}

void TestSupportService::threadOfEncodedId()
{
    // The id "a/b c" has to travel as one path segment, with the slash as %2F and the space as
    // %20. A bare slash would split it in two and miss this route.
    _fixture->server.route("GET", "/v1/support/tickets/a%2Fb%20c", [](const RecordedRequest &) {
        return ScriptedResponse::json(200, R"({"ticket":{"id":"a/b c","number":5,"subject":"Refund","status":"resolved"},
            "messages":[{"id":"m1","author_type":"user","body":"Hi","created_at":"2026-03-07T10:00:00Z"},
                        {"id":"m2","body":"Hello from us"},
                        {"author_type":"system","body":"Ticket resolved"}]})");
    });

    const SupportTicketThread thread = awaitTask(service().getTicket(QStringLiteral("a/b c")));

    QCOMPARE(thread.ticket.number, 5);
    // Resolved tickets still take replies.
    QVERIFY(!thread.isClosed());
    // The third message has no id and is still kept.
    QCOMPARE(thread.messages.size(), 3);
    QVERIFY(thread.messages[0].isUser());
    QVERIFY(thread.messages[0].createdAt);
    QVERIFY(!thread.messages[1].isUser() && !thread.messages[1].isSystem());
    // A message without author_type counts as written by an operator, neither user nor system.
    QCOMPARE(thread.messages[1].authorType, QStringLiteral("operator"));
    QVERIFY(thread.messages[2].isSystem());
}

void TestSupportService::reply()
{
    // The handler reads this variable by reference at each request, so changing it later turns the
    // same route from accepting into refusing.
    int status = 201;
    _fixture->server.route("POST", "/v1/support/tickets/t%2F1/messages", [&status](const RecordedRequest &) {
        return ScriptedResponse::json(status, R"({"id":"m9"})");
    });

    awaitTask(service().postMessage(QStringLiteral("t/1"), QStringLiteral("Still broken")));
    // Compared as raw bytes, so the reply must be compact JSON with body as its single member.
    QCOMPARE(_fixture->supportRequests().last().body, QByteArray(R"({"body":"Still broken"})"));

    status = 409;
    try {
        awaitTask(service().postMessage(QStringLiteral("t/1"), QStringLiteral("Again")));
        // Reached only when postMessage returns normally; the 409 has to surface as an exception.
        QFAIL("a closed ticket took the reply");
    } catch (const SupportHttpError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("http_409"));
    }
}

KORVEX_TEST_GUILESS_MAIN(TestSupportService)
#include "test_support_service.moc"
