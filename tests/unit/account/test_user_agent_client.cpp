// The HTTP client every account request goes through: its User-Agent, its
// time limits, the URLs it refuses, and how answers are decoded.
#include "account/transport_error.h"
#include "account/user_agent_client.h"
#include "support/await_task.h"
#include "support/scripted_http_server.h"
#include "support/test_class.h"
#include "util/format_error.h"

#include <QtTest>

using namespace std::chrono_literals;

namespace {

// The tests in this file construct their clients with this value, and the "stamped" row expects it
// on the wire byte for byte.
constexpr char agent[] = "korvex-linux/1.2.3";

// The path is appended to the base URL as text, so it must start with a slash. The method stays at
// the default of HttpRequest, which has to be GET to match the scripted expectations.
HttpRequest getOf(const ScriptedHttpServer &server, const QByteArray &path)
{
    HttpRequest request;
    request.url = QUrl(server.baseUrl().toString() + QString::fromLatin1(path));
    return request;
}

// An answer that never comes, so that only a time limit can end the request.
ScriptedResponse stalled()
{
    ScriptedResponse response;
    response.stall = true;
    return response;
}

} // namespace

// QtTest runs the private slots as tests and feeds each one from the slot of the same name with
// the suffix _data, so the two names must change together.
class TestUserAgentClient : public QObject
{
    Q_OBJECT

private slots:
    void userAgentHeader_data();
    void userAgentHeader();
    void headLimit_data();
    void headLimit();
    void overallLimit();
    void allowedUrls_data();
    void allowedUrls();
    void plainHttpToAnotherHostIsRefused();
    void requestOutlivesItsClient();
    void bodyText_data();
    void bodyText();
};

void TestUserAgentClient::userAgentHeader_data()
{
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QByteArray>("sent");

    QTest::newRow("stamped") << QByteArray() << QByteArray(agent);
    QTest::newRow("own kept") << QByteArray("User-Agent") << QByteArray("custom/1");
    QTest::newRow("own kept, any letter case") << QByteArray("user-agent") << QByteArray("custom/1");
}

void TestUserAgentClient::userAgentHeader()
{
    QFETCH(QByteArray, given);
    QFETCH(QByteArray, sent);

    ScriptedHttpServer server;
    QVERIFY(server.listen());
    server.expect("GET", "/x", ScriptedResponse::json(200, "{}"));
    UserAgentClient client(QString::fromLatin1(agent));
    HttpRequest request = getOf(server, "/x");
    // An empty name means the caller sets no header, which leaves the client to add its own. With
    // a name, "custom/1" must arrive instead of the client's value.
    if (!given.isEmpty())
        request.headers.append({given, "custom/1"});
    const HttpResponse response = awaitTask(client.send(request));
    QCOMPARE(response.status, 200);
    // The lookup uses one spelling for all rows, so header() has to ignore letter case for the
    // "user-agent" row. value(0) gives an empty record when nothing arrived, and the comparison
    // then fails without an out-of-range access.
    QCOMPARE(server.requests().value(0).header("User-Agent"), sent);
}

// A server that accepts the connection and never answers: the limit to the
// response head fires with the product's text. One row runs at the real
// fifteen seconds.
void TestUserAgentClient::headLimit_data()
{
    QTest::addColumn<int>("limitMs");
    QTest::addColumn<QString>("message");

    // The limit is printed in seconds without trailing zeros: 250 ms becomes "0.25s" and 15000 ms
    // becomes "15s".
    QTest::newRow("injected") << 250 << QStringLiteral("request timed out after 0.25s \u2014 check network / DNS");
    // The column is an int that headLimit() reads back as milliseconds, so the constant must count
    // milliseconds too.
    QTest::newRow("the product's limit") << int(UserAgentClient::defaultHeadLimit.count())
                                         << QStringLiteral("request timed out after 15s \u2014 check network / DNS");
}

void TestUserAgentClient::headLimit()
{
    QFETCH(int, limitMs);
    QFETCH(QString, message);

    ScriptedHttpServer server;
    QVERIFY(server.listen());
    server.expect("GET", "/slow", stalled());
    UserAgentClient client(QString::fromLatin1(agent), std::chrono::milliseconds(limitMs));
    try {
        awaitTask(client.send(getOf(server, "/slow")));
        // QFAIL records the failure and returns from the test, so it does not land in the handler
        // below. An exception of another type also escapes the handler and fails the test.
        QFAIL("a server that never answers must hit the limit");
    } catch (const TransportError &error) {
        QCOMPARE(error.kind(), TransportError::Kind::Timeout);
        QCOMPARE(error.message(), message);
        QCOMPARE(error.url().path(), QStringLiteral("/slow"));
    }
}

// The head limit of 60 seconds lies far above the request's own 200 ms, so only the overall limit
// can end the request in time. Its message differs from the head limit's, which proves which of
// the two fired.
void TestUserAgentClient::overallLimit()
{
    ScriptedHttpServer server;
    QVERIFY(server.listen());
    server.expect("GET", "/slow", stalled());
    UserAgentClient client(QString::fromLatin1(agent), 60s);
    HttpRequest request = getOf(server, "/slow");
    request.overallLimit = 200ms;
    try {
        awaitTask(client.send(request));
        QFAIL("the caller's overall limit must fire");
    } catch (const TransportError &error) {
        QCOMPARE(error.kind(), TransportError::Kind::Timeout);
        QCOMPARE(error.message(), QStringLiteral("request did not finish within 0.2s"));
    }
}

// The rule in rows: https may go to any host, http only to this machine (127.x.x.x, ::1 or
// localhost in any letter case), and another scheme or a missing host is refused.
void TestUserAgentClient::allowedUrls_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("https") << "https://api.example.net/api" << true;
    QTest::newRow("HTTPS upper case") << "HTTPS://api.example.net/api" << true;
    QTest::newRow("http to 127.0.0.1") << "http://127.0.0.1:8787/api" << true;
    QTest::newRow("http to 127.3.4.5") << "http://127.3.4.5/api" << true;
    QTest::newRow("http to localhost") << "http://LocalHost:8787/api" << true;
    QTest::newRow("http to ::1") << "http://[::1]:8787/api" << true;
    QTest::newRow("http to a LAN host") << "http://192.168.1.10/api" << false;
    QTest::newRow("http to a name") << "http://api.example.net/api" << false;
    // The host must match as a whole. A test for the prefix "localhost" would let this foreign
    // name through over plain http.
    QTest::newRow("http to a name starting with localhost") << "http://localhost.evil.net/api" << false;
    // A loopback address does not help a scheme other than http or https.
    QTest::newRow("ftp") << "ftp://127.0.0.1/api" << false;
    QTest::newRow("no host") << "/api" << false;
}

void TestUserAgentClient::allowedUrls()
{
    QFETCH(QString, url);
    QFETCH(bool, allowed);
    QCOMPARE(UserAgentClient::isAllowedUrl(QUrl(url)), allowed);
}

// Shows that send() applies the URL rule itself. The kind is checked because a request that was
// really tried could also fail with a TransportError, only of another kind.
void TestUserAgentClient::plainHttpToAnotherHostIsRefused()
{
    UserAgentClient client(QString::fromLatin1(agent));
    HttpRequest request;
    request.method = "POST";
    request.url = QUrl(QStringLiteral("http://api.example.net/api/v1/auth/login"));
    request.body = R"({"password":"secret"})";
    try {
        awaitTask(client.send(request));
        QFAIL("plain http off this machine must be refused");
    } catch (const TransportError &error) {
        QCOMPARE(error.kind(), TransportError::Kind::InsecureUrl);
    }
}

// The account state replaces its service (and with it the client) when the
// server URL changes; a request already running still completes.
void TestUserAgentClient::requestOutlivesItsClient()
{
    ScriptedHttpServer server;
    QVERIFY(server.listen());
    ScriptedResponse late = ScriptedResponse::json(200, R"({"ok":true})");
    // The delay keeps the answer outstanding while the client is released below.
    late.delayMs = 100;
    server.expect("GET", "/late", late);
    auto client = std::make_shared<UserAgentClient>(QString::fromLatin1(agent));
    // A QCoro task starts at once, so the request is already under way when the test drops its
    // only reference to the client. From then on the coroutine must not depend on that reference.
    QCoro::Task<HttpResponse> pending = client->send(getOf(server, "/late"));
    client.reset();
    const HttpResponse response = awaitTask(std::move(pending));
    QCOMPARE(response.body, QByteArray(R"({"ok":true})"));
}

// How the text is chosen: a known charset in the content type wins; without one, JSON is read as
// UTF-8 and anything else as Latin-1. An unknown charset falls back to Latin-1, while bytes that
// are not valid UTF-8 raise FormatError instead of being replaced.
void TestUserAgentClient::bodyText_data()
{
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text"); // "<format>" when it must fail

    // The same letter in two encodings: C3 A9 is one character in UTF-8 but two in Latin-1, and E9
    // alone is that character in Latin-1. A wrong choice of decoder therefore shows in the text.
    const QByteArray cafeUtf8 = "caf\xC3\xA9";
    const QByteArray cafeLatin1 = "caf\xE9";
    QTest::newRow("json without charset is UTF-8") << QByteArray("application/json") << cafeUtf8
                                                   << QStringLiteral("caf\u00e9");
    QTest::newRow("json, type in upper case") << QByteArray("Application/JSON") << cafeUtf8
                                              << QStringLiteral("caf\u00e9");
    QTest::newRow("other types without charset are Latin-1") << QByteArray("text/plain") << cafeUtf8
                                                             << QStringLiteral("caf\u00c3\u00a9");
    QTest::newRow("no content type is Latin-1") << QByteArray() << cafeLatin1 << QStringLiteral("caf\u00e9");
    QTest::newRow("named Latin-1 wins over json") << QByteArray("application/json; charset=ISO-8859-1")
                                                  << cafeLatin1 << QStringLiteral("caf\u00e9");
    QTest::newRow("quoted charset") << QByteArray("text/plain; charset=\"utf-8\"") << cafeUtf8
                                    << QStringLiteral("caf\u00e9");
    // The length is given because the bytes contain zeros: without it the array would end after
    // "c". Eight bytes make four UTF-16 units.
    QTest::newRow("UTF-16") << QByteArray("application/json; charset=utf-16le")
                            << QByteArray("c\0a\0f\0\xE9\0", 8) << QStringLiteral("caf\u00e9");
    QTest::newRow("unknown charset read as Latin-1") << QByteArray("text/plain; charset=x-nothing")
                                                     << cafeLatin1 << QStringLiteral("caf\u00e9");
    // E9 opens a three-byte sequence in UTF-8 and nothing follows it. The same bytes decode well
    // in the Latin-1 rows.
    QTest::newRow("malformed UTF-8") << QByteArray("application/json") << QByteArray("caf\xE9")
                                     << QStringLiteral("<format>");
    QTest::newRow("truncated UTF-8") << QByteArray("text/plain;charset=utf-8") << QByteArray("caf\xC3")
                                     << QStringLiteral("<format>");
}

void TestUserAgentClient::bodyText()
{
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(QString, text);

    HttpResponse response;
    // No header at all is a different case from an empty value, so the row without a content type
    // leaves the list empty.
    if (!contentType.isEmpty())
        response.headers = {{"content-type", contentType}};
    response.body = body;
    QString got;
    try {
        got = response.text();
    } catch (const FormatError &) {
        // Turning the exception into a marker lets failing rows share the comparison below with
        // the others.
        got = QStringLiteral("<format>");
    }
    QCOMPARE(got, text);
}

KORVEX_TEST_GUILESS_MAIN(TestUserAgentClient)
#include "test_user_agent_client.moc"
