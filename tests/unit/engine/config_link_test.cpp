#include "build_config.h"
#include "engine/config_link.h"
#include "support/test_class.h"

#include <QTest>

namespace {

TunnelConfig withServer(const QString &server)
{
    TunnelConfig config;
    config.server = server;
    return config;
}

} // namespace

class ConfigLinkTest : public QObject
{
    Q_OBJECT

private slots:
    void parsed_data();
    void parsed();
    void otherSchemeIsNotALink_data();
    void otherSchemeIsNotALink();
    void invalidRaises_data();
    void invalidRaises();
};

void ConfigLinkTest::parsed_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<TunnelConfig>("expected");

    TunnelConfig example = withServer(QStringLiteral("vpn.example.com:443"));
    example.userId = QStringLiteral("user7");
    example.psk = QStringLiteral("k3y");
    example.transport = QStringLiteral("obfs");
    QTest::newRow("user id and key, no port, obfs")
        << "korvex://user7:k3y@vpn.example.com?tr=obfs" << example;

    TunnelConfig withPort = withServer(QStringLiteral("vpn.example.com:8443"));
    withPort.userId = QStringLiteral("u");
    withPort.psk = QStringLiteral("p");
    QTest::newRow("port kept") << "korvex://u:p@vpn.example.com:8443" << withPort;

    QTest::newRow("port zero becomes 443")
        << "korvex://vpn.example.com:0" << withServer(QStringLiteral("vpn.example.com:443"));

    TunnelConfig threePieces = withServer(QStringLiteral("h.example:443"));
    threePieces.userId = QStringLiteral("first");
    threePieces.psk = QStringLiteral("last");
    QTest::newRow("three pieces: first and last")
        << "korvex://first:middle:last@h.example" << threePieces;

    TunnelConfig noColon = withServer(QStringLiteral("h.example:443"));
    noColon.userId = QStringLiteral("onlyuser");
    QTest::newRow("no colon: user id only") << "korvex://onlyuser@h.example" << noColon;

    QTest::newRow("no user-info") << "korvex://h.example" << withServer(QStringLiteral("h.example:443"));
    QTest::newRow("empty pieces") << "korvex://:@h.example" << withServer(QStringLiteral("h.example:443"));

    TunnelConfig escapedUser = withServer(QStringLiteral("h.example:443"));
    escapedUser.userId = QStringLiteral("a:b");
    escapedUser.psk = QStringLiteral("k/@:=");
    QTest::newRow("escaped separators stay inside their piece")
        << "korvex://a%3Ab:k%2F%40%3A%3D@h.example" << escapedUser;

    TunnelConfig params = withServer(QStringLiteral("h.example:443"));
    params.transport = QStringLiteral("tls");
    params.sni = QStringLiteral("cdn example.org");
    params.fingerprint = QStringLiteral("firefox");
    params.trafficProfile = QStringLiteral("video/hd");
    params.dnsUpstream = QStringLiteral("9.9.9.9:53");
    QTest::newRow("percent-decoded parameters, others ignored")
        << "korvex://h.example?tr=tls&sni=cdn%20example.org&fp=firefox&tp=video%2Fhd"
           "&dns=9.9.9.9%3A53&listen=0.0.0.0:1&psk=x"
        << params;

    QTest::newRow("empty parameter keeps the default")
        << "korvex://h.example?tr=&sni=" << withServer(QStringLiteral("h.example:443"));

    TunnelConfig lastWins = withServer(QStringLiteral("h.example:443"));
    lastWins.transport = QStringLiteral("obfs");
    QTest::newRow("repeated parameter: last wins")
        << "korvex://h.example?tr=tls&tr=obfs" << lastWins;

    QTest::newRow("scheme compared without case, text trimmed")
        << "  KorVex://h.example:10\n" << withServer(QStringLiteral("h.example:10"));

    QTest::newRow("IPv6 host bracketed")
        << "korvex://[2001:db8::1]:8443" << withServer(QStringLiteral("[2001:db8::1]:8443"));
    TunnelConfig lowerEscapes = withServer(QStringLiteral("h.example:443"));
    lowerEscapes.userId = QStringLiteral("a/b");
    lowerEscapes.psk = QStringLiteral("k?#");
    lowerEscapes.sni = QStringLiteral("x@y");
    QTest::newRow("escaped delimiters and \"@\" in any letter case, trailing slash")
        << "korvex://a%2fb:k%3F%23@h.example/?sni=x%40y" << lowerEscapes;
    QTest::newRow("IPv6 host without port")
        << "korvex://[::1]" << withServer(QStringLiteral("[::1]:443"));
}

void ConfigLinkTest::parsed()
{
    QFETCH(QString, link);
    QFETCH(TunnelConfig, expected);

    const std::optional<TunnelConfig> config = ConfigLink::parse(link);
    QVERIFY(config.has_value());
    QCOMPARE(config->server, expected.server);
    QCOMPARE(config->userId, expected.userId);
    QCOMPARE(config->psk, expected.psk);
    QCOMPARE(config->transport, expected.transport);
    QCOMPARE(config->sni, expected.sni);
    QCOMPARE(config->fingerprint, expected.fingerprint);
    QCOMPARE(config->trafficProfile, expected.trafficProfile);
    QCOMPARE(config->dnsUpstream, expected.dnsUpstream);
    // Every field the link cannot carry stays at the table's default.
    QVERIFY(*config == expected);
}

void ConfigLinkTest::otherSchemeIsNotALink_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("https") << "https://u:p@vpn.example.com:443";
    QTest::newRow("login link") << "korvex-login://?n=abc";
    QTest::newRow("plain words") << "hello world";
    QTest::newRow("empty") << "";
}

void ConfigLinkTest::otherSchemeIsNotALink()
{
    QFETCH(QString, text);
    QVERIFY(!ConfigLink::parse(text).has_value());
}

void ConfigLinkTest::invalidRaises_data()
{
    QTest::addColumn<QString>("link");

    QTest::newRow("port not a number") << "korvex://u:secretkey@h.example:abc";
    QTest::newRow("port beyond 65535") << "korvex://u:secretkey@h.example:70000";
    QTest::newRow("unclosed IPv6 bracket") << "korvex://u:secretkey@[2001:db8::1";
    QTest::newRow("space in host") << "korvex://u:secretkey@h example";
    QTest::newRow("no host at all") << "korvex://u:secretkey@:8443";
    QTest::newRow("no authority") << "korvex:secretkey";
    // Links the URL reader alone would misread without a word.
    QTest::newRow("key with \"/\" after a numeric prefix")
        << "korvex://user:12345/secretkey@h.example";
    QTest::newRow("key with \"?\" after a numeric prefix")
        << "korvex://user:12345?secretkey@h.example";
    QTest::newRow("key with \"#\" after a numeric prefix")
        << "korvex://user:12345#secretkey@h.example";
    QTest::newRow("user id with \"/\"") << "korvex://us/er:secretkey@h.example";
    QTest::newRow("stray \"%\" in a parameter")
        << "korvex://u:secretkey@h.example?sni=a%zz&tr=obfs%20x";
    QTest::newRow("\"%\" at the very end") << "korvex://u:secretkey@h.example?tr=obfs%";
    QTest::newRow("stray \"%\" in the key") << "korvex://u:secret%key@h.example";
    QTest::newRow("NUL in the user id") << "korvex://u%00:secretkey@h.example";
    QTest::newRow("NUL in the key") << "korvex://u:secretkey%00@h.example";
    QTest::newRow("line break in a parameter") << "korvex://u:secretkey@h.example?sni=a%0Ab";
}

void ConfigLinkTest::invalidRaises()
{
    QFETCH(QString, link);
    try {
        ConfigLink::parse(link);
        QFAIL("accepted an unusable link");
    } catch (const ConfigLink::FormatError &error) {
        // The message is shown on screen; the key must not be in it.
        QVERIFY2(!QString::fromUtf8(error.what()).contains(QStringLiteral("secretkey")),
                 error.what());
    }
}

KORVEX_TEST_GUILESS_MAIN(ConfigLinkTest)
#include "config_link_test.moc"
