/*
 * Checks that a QR login link and its parser agree. One pair of functions sends nonces through
 * forNonce() and back through parseQrLoginNonce(), and the other feeds the parser fixed texts,
 * most of which must give no nonce.
 */
#include "account/qr_login_link.h"
#include "support/test_class.h"

#include <QTest>

class QrLoginLinkTest : public QObject
{
    Q_OBJECT

private slots:
    // Whatever the server's nonce holds comes back out of its link unchanged.
    void nonceSurvivesTheLink_data()
    {
        QTest::addColumn<QString>("nonce");
        QTest::newRow("plain") << "abc123";
        QTest::newRow("base64 with + / =") << "a+b/c==";
        // Left unescaped, "&n=" would begin a second parameter and "#" would cut the query short,
        // so the nonce would come back as "x".
        QTest::newRow("query delimiters") << "x&n=y#z?w";
        QTest::newRow("percent and space") << "50% off";
        QTest::newRow("non-ASCII") << "нонс-ключ";
    }

    void nonceSurvivesTheLink()
    {
        QFETCH(QString, nonce);
        const QString link = QrLoginLink::forNonce(nonce);
        QVERIFY(link.startsWith(QStringLiteral("korvex-login://?n=")));
        // No character a reader could take for a delimiter or a space.
        const QString encoded = link.mid(QStringLiteral("korvex-login://?n=").size());
        // The percent sign is not in this list, because the escapes themselves are made of it.
        for (const QChar c : QStringLiteral("+/&#=? "))
            QVERIFY2(!encoded.contains(c), qPrintable(link));
        QCOMPARE(QrLoginLink::parseQrLoginNonce(link), std::optional<QString>(nonce));
    }

    void parsed_data()
    {
        QTest::addColumn<QString>("text");
        // An empty string can stand for "none" because the parser never returns an empty nonce.
        QTest::addColumn<QString>("nonce"); // "" for none

        QTest::newRow("encoded + and /") << "korvex-login://?n=a%2Bb%2Fc%3D%3D" << "a+b/c==";
        QTest::newRow("other parameters ignored") << "korvex-login://?v=2&n=abc&x=1" << "abc";
        QTest::newRow("empty nonce") << "korvex-login://?n=" << "";
        QTest::newRow("no nonce") << "korvex-login://?m=abc" << "";
        QTest::newRow("no query") << "korvex-login://" << "";
        QTest::newRow("configuration link") << "korvex://u:k@h.example" << "";
        QTest::newRow("other scheme") << "https://example.org/?n=abc" << "";
        QTest::newRow("prefix in another case") << "KORVEX-LOGIN://?n=abc" << "";
        // A malformed escape refuses the whole link; "ab" or "ab%zz" must not come back as a
        // nonce.
        QTest::newRow("stray percent") << "korvex-login://?n=ab%zz" << "";
        QTest::newRow("percent at the end") << "korvex-login://?n=ab%" << "";
        QTest::newRow("escaped NUL") << "korvex-login://?n=ab%00cd" << "";
        QTest::newRow("escaped line break") << "korvex-login://?n=ab%0A" << "";
        QTest::newRow("plain words") << "hello" << "";
    }

    void parsed()
    {
        QFETCH(QString, text);
        QFETCH(QString, nonce);
        const std::optional<QString> found = QrLoginLink::parseQrLoginNonce(text);
        QCOMPARE(found.value_or(QString()), nonce);
        // value_or() turns a missing nonce into "", so only this line tells a missing result from
        // one that holds an empty string.
        QCOMPARE(found.has_value(), !nonce.isEmpty());
    }
};

KORVEX_TEST_APPLESS_MAIN(QrLoginLinkTest)
#include "test_qr_login_link.moc"
