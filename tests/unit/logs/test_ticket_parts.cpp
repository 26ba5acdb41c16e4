// What a new support ticket is made of before it is sent: its subject, its
// category, and the masked tail of the log it may carry.
#include "support/support_type.h"
#include "support/test_class.h"
#include "support/ticket_log_tail.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestTicketParts : public QObject
{
    Q_OBJECT

private slots:
    void subject_data();
    void subject();
    void wireValues();
    void logTail_data();
    void logTail();
};

void TestTicketParts::subject_data()
{
    QTest::addColumn<SupportType::Value>("type");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("subject");

    QTest::newRow("blank description") << SupportType::Connection << QStringLiteral(" \n\t ")
                                       << QStringLiteral("[Connection] support request");
    QTest::newRow("whitespace runs become single spaces")
        << SupportType::Other << QStringLiteral("  my   VPN\n\tdrops  ") << QStringLiteral("[Other] my VPN drops");
    QTest::newRow("300 letters keep 80") << SupportType::Billing << QString(300, QLatin1Char('a'))
                                         << QStringLiteral("[Billing] ") + QString(80, QLatin1Char('a'));
    QTest::newRow("cut after the whitespace is folded")
        << SupportType::Other << QStringLiteral("a    ") + QString(79, QLatin1Char('b')) + QStringLiteral("cdef")
        << QStringLiteral("[Other] a ") + QString(78, QLatin1Char('b'));
}

void TestTicketParts::subject()
{
    QFETCH(SupportType::Value, type);
    QFETCH(QString, description);
    QFETCH(QString, subject);
    QCOMPARE(SupportType::subjectFor(type, description), subject);
}

void TestTicketParts::wireValues()
{
    QCOMPARE(SupportType::wireValue(SupportType::Connection), QStringLiteral("connection"));
    QCOMPARE(SupportType::wireValue(SupportType::Billing), QStringLiteral("billing"));
    QCOMPARE(SupportType::wireValue(SupportType::Other), QStringLiteral("other"));
}

void TestTicketParts::logTail_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("lines"); // -1: no tail
    QTest::addColumn<QString>("last");

    QByteArray many;
    for (int i = 1; i <= 1200; ++i)
        many += "line " + QByteArray::number(i) + (i == 1200 ? " psk=s3cr3t" : "") + "\n";
    QTest::newRow("1,200 lines give the last 500, masked") << true << many << 500
                                                           << QStringLiteral("line 1200 psk=***");
    QTest::newRow("missing log") << false << QByteArray() << -1 << QString();
    QTest::newRow("empty log") << true << QByteArray() << -1 << QString();
    QTest::newRow("unreadable log") << true << QByteArray("ok\n\xff\n") << -1 << QString();
}

void TestTicketParts::logTail()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);
    QFETCH(int, lines);
    QFETCH(QString, last);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("korvex.log"));
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    const std::optional<QString> tail = TicketLogTail::read(path);
    QCOMPARE(tail.has_value(), lines >= 0);
    if (tail) {
        const QStringList split = tail->split(QLatin1Char('\n'));
        QCOMPARE(split.size(), lines);
        QCOMPARE(split.first(), QStringLiteral("line 701"));
        QCOMPARE(split.last(), last);
    }
}

KORVEX_TEST_APPLESS_MAIN(TestTicketParts)
#include "test_ticket_parts.moc"
