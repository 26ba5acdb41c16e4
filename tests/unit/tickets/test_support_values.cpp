// The values a ticket is made of: the device context's wire form, the
// relative times the ticket screens show, the lenient reading of numbers,
// and the words of each status.
#include "support/support_context.h"
#include "support/support_json.h"
#include "support/test_class.h"
#include "support/ticket_status.h"
#include "util/relative_time.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <nlohmann/json.hpp>

// Checks the small conversions behind a ticket by running tables of input and expected output
// through the support and time helpers. Each _data slot fills a table, and Qt Test runs the slot
// of the same base name once per row, where QFETCH reads the columns back by name. The English
// catalog is installed once for the whole run, since the age and status rows compare against
// English words.
class TestSupportValues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void contextMap_data();
    void contextMap();
    void relativeTime_data();
    void relativeTime();
    void lenientInteger_data();
    void lenientInteger();
    void statusWords_data();
    void statusWords();

private:
    QTranslator _english;
};

void TestSupportValues::initTestCase()
{
    // A failed check returns before the catalog is installed, and Qt Test then runs none of the
    // tests. The translator is a member because the application keeps only a pointer to it.
    QVERIFY(_english.load(QStringLiteral(":/i18n/korvex_en.qm")));
    QCoreApplication::installTranslator(&_english);
}

void TestSupportValues::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&_english);
}

void TestSupportValues::contextMap_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("expected");

    // appVersion, platform, tunnelState, activeServer, activeStrategy, transport, email, plan
    QTest::newRow("everything, in the wire order")
        << QStringList{"korvex-linux/1.2.3", "linux", "connected", "fra-2.korvex.net:443", "cdn.example.com", "tls",
                       "ann@example.org", "pro"}
        << R"({"app_version":"korvex-linux/1.2.3","platform":"linux","tunnel_state":"connected",)"
           R"("active_server":"fra-2.korvex.net:443","active_strategy":"cdn.example.com","transport":"tls",)"
           R"("email":"ann@example.org","plan":"pro"})";
    QTest::newRow("empty values left out")
        << QStringList{"korvex-linux/1.2.3", "linux", "disconnected", "", "", "", "", "free"}
        << R"({"app_version":"korvex-linux/1.2.3","platform":"linux","tunnel_state":"disconnected","plan":"free"})";
    QTest::newRow("the platform goes out even when unknown")
        << QStringList{"", "", "", "", "", "", "", ""} << R"({"platform":""})";
}

void TestSupportValues::contextMap()
{
    QFETCH(QStringList, values);
    QFETCH(QString, expected);
    // Filled by position, so a table row needs eight values in the order noted above the first
    // row.
    const SupportContext context{values[0], values[1], values[2], values[3],
                                 values[4], values[5], values[6], values[7]};
    // Compares the dumped text, so key order counts too: with sorted keys active_server would come
    // first instead of app_version.
    QCOMPARE(QString::fromStdString(context.toMap().dump()), expected);
}

void TestSupportValues::relativeTime_data()
{
    QTest::addColumn<qint64>("secondsAgo");
    QTest::addColumn<QString>("expected");

    const qint64 day = 24 * 3600;
    QTest::newRow("59 s") << qint64(59) << QStringLiteral("just now");
    // A negative age puts the moment five minutes after now; it must not come out as a negative
    // count.
    QTest::newRow("ahead of now") << qint64(-300) << QStringLiteral("just now");
    QTest::newRow("90 s, rounded down") << qint64(90) << QStringLiteral("1m ago");
    QTest::newRow("59 min 59 s") << qint64(3599) << QStringLiteral("59m ago");
    QTest::newRow("1 h") << qint64(3600) << QStringLiteral("1h ago");
    // 86340 s is one minute short of a day: 86340 / 3600 = 23.98, cut to 23 hours.
    QTest::newRow("23 h 59 min") << qint64(day - 60) << QStringLiteral("23h ago");
    QTest::newRow("26 h") << qint64(26 * 3600) << QStringLiteral("1d ago");
    QTest::newRow("29 days") << qint64(29 * day + 100) << QStringLiteral("29d ago");
    // From 30 days on the date replaces the count. Back from 7 March 2024, 7 days reach 29
    // February and 23 more reach the 6th, so the row counts on the leap day.
    QTest::newRow("30 days: the date") << qint64(30 * day) << QStringLiteral("2024-02-06");
    QTest::newRow("45 days: the date") << qint64(45 * day) << QStringLiteral("2024-01-22");
}

void TestSupportValues::relativeTime()
{
    QFETCH(qint64, secondsAgo);
    QFETCH(QString, expected);
    // A fixed noon keeps the expected dates reproducible and far enough from midnight that a
    // one-hour clock change cannot move the day.
    const QDateTime now(QDate(2024, 3, 7), QTime(12, 0));
    QCOMPARE(RelativeTime::describe(now.addSecs(-secondsAgo), now), expected);
}

void TestSupportValues::lenientInteger_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<qlonglong>("expected");

    QTest::newRow("integer") << QByteArray("42") << 42LL;
    QTest::newRow("float truncated") << QByteArray("42.9") << 42LL;
    QTest::newRow("negative float toward zero") << QByteArray("-3.7") << -3LL;
    // The inner quotes belong to the JSON, so this is a string holding digits, not a number.
    QTest::newRow("decimal text") << QByteArray(R"("17")") << 17LL;
    QTest::newRow("unparsable text") << QByteArray(R"("seventeen")") << 0LL;
    QTest::newRow("null") << QByteArray("null") << 0LL;
    QTest::newRow("boolean") << QByteArray("true") << 0LL;
    // 1e300 parses as a double but fits no 64-bit integer. Converting it directly is undefined in
    // C++, so the range has to be checked first.
    QTest::newRow("beyond range") << QByteArray("1e300") << 0LL;
}

void TestSupportValues::lenientInteger()
{
    QFETCH(QByteArray, json);
    QFETCH(qlonglong, expected);
    // parse() throws on malformed text, so a row must hold valid JSON; the leniency tested is
    // about the type and range of the value.
    QCOMPARE(SupportJson::asInt(SupportJson::Json::parse(json.toStdString())), expected);
}

void TestSupportValues::statusWords_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");

    QTest::newRow("open") << "open" << int(TicketStatus::Open) << "Open";
    QTest::newRow("pending") << "pending" << int(TicketStatus::Pending) << "In progress";
    QTest::newRow("resolved") << "resolved" << int(TicketStatus::Resolved) << "Resolved";
    QTest::newRow("closed") << "closed" << int(TicketStatus::Closed) << "Closed";
    // A status outside the known four gets the kind Other and keeps its own word, so the user
    // still sees something.
    QTest::newRow("unknown shown as sent") << "waiting" << int(TicketStatus::Other) << "waiting";
}

void TestSupportValues::statusWords()
{
    QFETCH(QString, status);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QCOMPARE(int(TicketStatus::kindOf(status)), kind);
    QCOMPARE(TicketStatus::textOf(status), text);
}

KORVEX_TEST_GUILESS_MAIN(TestSupportValues)
#include "test_support_values.moc"
