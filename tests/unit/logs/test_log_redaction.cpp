// Masking secrets in log lines before they leave the device: a table of
// lines as the engine and the client write them, and lines that must stay.
#include "support/log_redaction.h"
#include "support/test_class.h"

#include <QtTest>

class TestLogRedaction : public QObject
{
    Q_OBJECT

private slots:
    void redact_data();
    void redact();
    void manyLines();
};

void TestLogRedaction::redact_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");

    const auto row = [](const char *name, const char *line, const char *expected) {
        QTest::newRow(name) << QString::fromUtf8(line) << QString::fromUtf8(expected);
    };
    row("bearer header", "GET /v1/me Authorization: Bearer abc.def-123",
        "GET /v1/me Authorization: *** ***");
    row("bearer anywhere, any case", "retrying with bearer eyJx.y.z after 401", "retrying with bearer *** after 401");
    row("basic credentials", "proxy auth Basic dXNlcjpwYXNz ok", "proxy auth Basic *** ok");
    row("JSON token fields", R"({"access_token":"a1","refresh_token":"r\"2","expires_in":900})",
        R"({"access_token":"***","refresh_token":"***","expires_in":900})");
    row("JSON with spaces", R"({"psk": "s3cr3t", "server": "h1:443"})", R"({"psk": "***", "server": "h1:443"})");
    row("key=value pairs", "start psk=abcd user=u1 password=hunter2 mtu=1400",
        "start psk=*** user=u1 password=*** mtu=1400");
    row("camel case names", "refreshToken: xyz, preSharedKey: k1", "refreshToken: ***, preSharedKey: ***");
    row("single quotes", "passphrase='correct horse battery'", "passphrase='***'");
    row("key in a URL query", "GET https://api.example/v1/sub?id=7&key=AbC123&lang=en",
        "GET https://api.example/v1/sub?id=7&key=***&lang=en");
    row("token in a URL query", "fetch https://cdn.example/cfg?token=t0k#frag done",
        "fetch https://cdn.example/cfg?token=*** done");
    row("password in URL user info", "proxy socks5://alice:pa55@10.0.0.1:1080 up",
        "proxy socks5://alice:***@10.0.0.1:1080 up");
    row("bare JWT", "session eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.sig_Part-1 stored",
        "session *** stored");
    row("header-style names", "X-Api-Key: 1234 X-Request-Id: 77", "X-Api-Key: *** X-Request-Id: 77");
    row("PIN", "lock pin=1234 pinned=true", "lock pin=*** pinned=true");
    row("empty secret stays empty-looking", R"({"password":""})", R"({"password":"***"})");
    row("ordinary line untouched", "[tunnel_provider] TunnelState.connected via h1.example:443 (tcp)",
        "[tunnel_provider] TunnelState.connected via h1.example:443 (tcp)");
    row("times and ports untouched", "12:30:05 listen=127.0.0.1:1080 keyboard=us monkey=3",
        "12:30:05 listen=127.0.0.1:1080 keyboard=us monkey=3");
}

void TestLogRedaction::redact()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(LogRedaction::redact(line), expected);
}

void TestLogRedaction::manyLines()
{
    QCOMPARE(LogRedaction::redact(QStringLiteral("a=1\npsk=x\n\ntoken: y")),
             QStringLiteral("a=1\npsk=***\n\ntoken: ***"));
}

KORVEX_TEST_APPLESS_MAIN(TestLogRedaction)
#include "test_log_redaction.moc"
