#include "shell/link_inbox.h"
#include "support/test_class.h"
#include "util/log.h"

#include <QSignalSpy>
#include <QtTest>

class TestLinkInbox : public QObject
{
    Q_OBJECT

private slots:
    // Only links of the client's two schemes wait for the user; anything
    // else on the command line is left alone.
    void keepsOnlyClientLinks_data();
    void keepsOnlyClientLinks();
    // Links are asked about in the order they came, and the page hears once
    // that some wait and once that none is left.
    void takesInOrderAndTellsWhenEmpty();
    // A flood of links is cut at the limit; what was kept stays.
    void aFloodIsCut();
    // The log names what happened, never the link: a server link holds its key.
    void neverLogsALink();
};

void TestLinkInbox::keepsOnlyClientLinks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("kept");
    QTest::newRow("server link") << "korvex://u:k@host:443?tr=obfs" << true;
    QTest::newRow("sign-in link") << "korvex-login://?n=abc" << true;
    QTest::newRow("scheme in capitals") << "KORVEX://u:k@host:443" << true;
    QTest::newRow("other scheme") << "https://korvex.example/" << false;
    QTest::newRow("scheme without slashes") << "korvex:u:k@host" << false;
    QTest::newRow("a file name") << "/home/user/korvex.conf" << false;
    QTest::newRow("empty") << "" << false;
}

void TestLinkInbox::keepsOnlyClientLinks()
{
    QFETCH(QString, text);
    QFETCH(bool, kept);
    LinkInbox inbox;
    QCOMPARE(inbox.receive({text}), kept ? 1 : 0);
    QCOMPARE(inbox.pending(), kept);
    QCOMPARE(inbox.take(), kept ? text : QString());
}

void TestLinkInbox::takesInOrderAndTellsWhenEmpty()
{
    LinkInbox inbox;
    QSignalSpy changed(&inbox, &LinkInbox::pendingChanged);
    inbox.receive({QStringLiteral("korvex://a"), QStringLiteral("korvex://b")});
    inbox.receive({QStringLiteral("korvex-login://?n=c")});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(inbox.take(), QStringLiteral("korvex://a"));
    QCOMPARE(inbox.take(), QStringLiteral("korvex://b"));
    QVERIFY(inbox.pending());
    QCOMPARE(inbox.take(), QStringLiteral("korvex-login://?n=c"));
    QCOMPARE(changed.count(), 2);
    QVERIFY(!inbox.pending());
    QCOMPARE(inbox.take(), QString());
    QCOMPARE(changed.count(), 2);
}

void TestLinkInbox::aFloodIsCut()
{
    LinkInbox inbox;
    QStringList flood;
    for (int i = 0; i < LinkInbox::maxPending + 5; ++i)
        flood.append(QStringLiteral("korvex://host-%1").arg(i));
    QCOMPARE(inbox.receive(flood), LinkInbox::maxPending);
    QCOMPARE(inbox.receive({QStringLiteral("korvex://late")}), 0);
    QCOMPARE(inbox.take(), QStringLiteral("korvex://host-0"));
    QCOMPARE(inbox.receive({QStringLiteral("korvex://late")}), 1);
}

void TestLinkInbox::neverLogsALink()
{
    Log::Tap tap;
    LinkInbox inbox;
    QStringList texts{QStringLiteral("https://secret-1.example")};
    for (int i = 0; i <= LinkInbox::maxPending; ++i)
        texts.append(QStringLiteral("korvex://user:secret-2@host:443"));
    inbox.receive(texts);
    QVERIFY(!tap.lines().isEmpty());
    for (const QString &line : tap.lines())
        QVERIFY2(!line.contains(QStringLiteral("secret")), qPrintable(line));
}

KORVEX_TEST_GUILESS_MAIN(TestLinkInbox)
#include "test_link_inbox.moc"
