/*
 * Checks how a session's running time and its byte counts are turned into text. Both tests are
 * tables of input and exact expected text, with most rows placed at the edges where the format
 * changes. The uptime rows give an age in seconds, which the test turns into a start time before a
 * fixed present.
 */
#include "support/test_class.h"
#include "util/session_format.h"

#include <QtTest>

class TestSessionFormat : public QObject
{
    Q_OBJECT

private slots:
    void uptime_data();
    void uptime();
    void bytes_data();
    void bytes();
};

void TestSessionFormat::uptime_data()
{
    QTest::addColumn<qint64>("secondsAgo");
    QTest::addColumn<QString>("expected");
    QTest::newRow("not connected") << qint64(-1) << "--:--:--";
    QTest::newRow("just connected") << qint64(0) << "00:00:00";
    // 3725 is 1 * 3600 + 2 * 60 + 5.
    QTest::newRow("hour, minutes and seconds") << qint64(3725) << "01:02:05";
    QTest::newRow("minute boundary") << qint64(59 * 60 + 59) << "00:59:59";
    QTest::newRow("a day") << qint64(24 * 3600) << "24:00:00";
    // Hours run on past a day and past two digits; they are not turned into days.
    QTest::newRow("hours past two digits") << qint64(100 * 3600 + 1) << "100:00:01";
    QTest::newRow("since lies ahead (clock set back)") << qint64(-30) << "00:00:00";
}

void TestSessionFormat::uptime()
{
    QFETCH(qint64, secondsAgo);
    QFETCH(QString, expected);
    // A fixed present keeps the result independent of the real clock.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    // -1 stands for "no connection time": an invalid moment.
    const QDateTime since = secondsAgo == -1 ? QDateTime() : now.addSecs(-secondsAgo);
    QCOMPARE(SessionFormat::fmtUptime(since, now), expected);
}

void TestSessionFormat::bytes_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << qint64(0) << "0 B";
    QTest::newRow("largest in bytes") << qint64(1023) << "1023 B";
    QTest::newRow("one kilobyte") << qint64(1024) << "1.0 KB";
    QTest::newRow("kilobytes with a decimal") << qint64(1536) << "1.5 KB";
    // The unit is chosen from the exact count before rounding: 1048575 / 1024 is just under 1024,
    // so it stays in KB and rounds to 1024.0.
    QTest::newRow("largest in kilobytes rounds up") << qint64(1048575) << "1024.0 KB";
    QTest::newRow("one megabyte") << qint64(1048576) << "1.0 MB";
    QTest::newRow("largest in megabytes") << qint64(1073741823) << "1024.0 MB";
    // Gigabytes carry two decimals, the smaller units one.
    QTest::newRow("one gigabyte") << qint64(1073741824) << "1.00 GB";
    // The qint64 on the first factor keeps the product in 64 bits; it would overflow a 32-bit int.
    QTest::newRow("gigabytes past 2^32") << qint64(5) * 1073741824 + 536870912 << "5.50 GB";
}

void TestSessionFormat::bytes()
{
    QFETCH(qint64, n);
    QFETCH(QString, expected);
    QCOMPARE(SessionFormat::fmtBytes(n), expected);
}


KORVEX_TEST_GUILESS_MAIN(TestSessionFormat)

#include "test_session_format.moc"
