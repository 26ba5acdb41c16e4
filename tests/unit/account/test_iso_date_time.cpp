/*
 * Checks how date-time texts are read, both by the lenient parser, which gives no value for bad
 * input, and by the strict one, which throws FormatError. A fixed time zone is set before the
 * first row runs, because texts without a zone are read as local time. Each row's result is then
 * turned into one string, so that instants, local readings and refusals can be compared in the
 * same way.
 */
#include "support/test_class.h"
#include "util/format_error.h"
#include "util/iso_date_time.h"

#include <QtTest>

#include <ctime>

class TestIsoDateTime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void parse_data();
    void parse();
    void strictFailureIsAFormatFailure();
};

// A zone whose clocks skip an hour, so that local readings can meet the gap.
void TestIsoDateTime::initTestCase()
{
    // The C library may already hold another zone, so tzset() makes it read the new TZ value
    // before any local time is worked out.
    qputenv("TZ", "Europe/Berlin");
    tzset();
}

void TestIsoDateTime::parse_data()
{
    QTest::addColumn<QString>("text");
    // The instant in UTC as yyyy-MM-ddTHH:mm:ss.zzz, "local <...>" for a zoneless
    // local time, or "none".
    QTest::addColumn<QString>("expected");

    QTest::newRow("Z") << "2026-01-31T12:34:56Z" << "2026-01-31T12:34:56.000";
    QTest::newRow("lower-case z") << "2026-01-31t12:34:56z" << "2026-01-31T12:34:56.000";
    QTest::newRow("milliseconds") << "2026-01-31T12:34:56.789Z" << "2026-01-31T12:34:56.789";
    // 789999 microseconds become 789 ms and are not rounded up to 790.
    QTest::newRow("microseconds truncated") << "2026-01-31T12:34:56.789999+00:00" << "2026-01-31T12:34:56.789";
    // The digit is a decimal fraction, so .5 means 500 ms and not 5.
    QTest::newRow("one fraction digit") << "2026-01-31T12:34:56.5Z" << "2026-01-31T12:34:56.500";
    QTest::newRow("offset") << "2026-01-31T15:34:56+03:00" << "2026-01-31T12:34:56.000";
    // 07:04:56 at five and a half hours behind UTC is 12:34:56 in UTC.
    QTest::newRow("offset without colon") << "2026-01-31T07:04:56-0530" << "2026-01-31T12:34:56.000";
    QTest::newRow("hour-only offset") << "2026-01-31T14:34:56+02" << "2026-01-31T12:34:56.000";
    QTest::newRow("space separator") << "2026-01-31 12:34:56Z" << "2026-01-31T12:34:56.000";
    QTest::newRow("no seconds") << "2026-01-31T12:34Z" << "2026-01-31T12:34:00.000";
    QTest::newRow("zoneless is local") << "2026-01-31T12:34:56.789" << "local 2026-01-31T12:34:56.789";
    QTest::newRow("date alone is local midnight") << "2026-01-31" << "local 2026-01-31T00:00:00.000";
    QTest::newRow("empty") << "" << "none";
    QTest::newRow("words") << "yesterday" << "none";
    QTest::newRow("month 13") << "2026-13-01T00:00:00Z" << "none";
    QTest::newRow("February 30") << "2026-02-30" << "none";
    QTest::newRow("hour 25") << "2026-01-31T25:00:00Z" << "none";
    QTest::newRow("trailing garbage") << "2026-01-31T12:00:00Zjunk" << "none";
    QTest::newRow("offset hour 24") << "2026-01-31T12:00:00+24:00" << "none";
    QTest::newRow("Unix seconds") << "1767225600" << "none";
    // On 29 March 2026 clocks in Berlin jump from 02:00 to 03:00, so 02:30 names no moment and is
    // refused, not shifted.
    QTest::newRow("zoneless in the hour skipped in spring") << "2026-03-29T02:30:00" << "none";
}

void TestIsoDateTime::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    const std::optional<QDateTime> parsed = IsoDateTime::parse(text);
    QString got = QStringLiteral("none");
    // A local result is compared by its clock reading and marked as local; converting it to UTC
    // would hide whether the zone was missing from the text.
    if (parsed && parsed->timeSpec() == Qt::LocalTime)
        got = QStringLiteral("local ") + parsed->toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    else if (parsed)
        got = parsed->toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    QCOMPARE(got, expected);
}

void TestIsoDateTime::strictFailureIsAFormatFailure()
{
    QVERIFY_THROWS_EXCEPTION(FormatError, IsoDateTime::parseStrictly(QStringLiteral("soon"), "when"));
    QCOMPARE(IsoDateTime::parseStrictly(QStringLiteral("2026-01-01T00:00:00Z"), "when"),
             QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC));
}

KORVEX_TEST_GUILESS_MAIN(TestIsoDateTime)
#include "test_iso_date_time.moc"
