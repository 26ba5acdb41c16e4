// Reading the end of the engine's log: which lines, how line ends count,
// and that only the tail is read and decoded.
#include "support/log_tail.h"
#include "support/test_class.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

QByteArray numberedLines(int count, const QByteArray &end = "\n")
{
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += "line " + QByteArray::number(i) + end;
    return bytes;
}

QString expectedLines(int first, int last)
{
    QStringList lines;
    for (int i = first; i <= last; ++i)
        lines.append(QStringLiteral("line %1").arg(i));
    return lines.join('\n');
}

} // namespace

class TestLogTail : public QObject
{
    Q_OBJECT

private slots:
    void tail_data();
    void tail();
    void missingFile();
    void invalidUtf8InTheTail();
    void unreadableFile();

private:
    QString _write(const QByteArray &bytes);
    QTemporaryDir _dir;
};

QString TestLogTail::_write(const QByteArray &bytes)
{
    const QString path = _dir.filePath(QStringLiteral("korvex.log"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture");
    return path;
}

void TestLogTail::tail_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("lines");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<QString>("expected");

    const qint64 whole = LogTail::kMaxBytes;
    QTest::newRow("1,000 lines show their last 200") << numberedLines(1000) << 200 << whole << expectedLines(801, 1000);
    QTest::newRow("1,200 lines give a ticket 500") << numberedLines(1200) << 500 << whole << expectedLines(701, 1200);
    QTest::newRow("fewer lines than wanted") << numberedLines(3) << 200 << whole << expectedLines(1, 3);
    QTest::newRow("no final line break") << numberedLines(3).chopped(1) << 2 << whole << expectedLines(2, 3);
    QTest::newRow("CRLF line ends") << numberedLines(5, "\r\n") << 2 << whole << expectedLines(4, 5);
    QTest::newRow("empty file") << QByteArray() << 200 << whole << QString();
    QTest::newRow("blank lines kept") << QByteArray("a\n\nb\n") << 200 << whole << QStringLiteral("a\n\nb");
    QTest::newRow("UTF-8 text") << QByteArray("старт\n连接 ✓\n") << 200 << whole << QStringLiteral("старт\n连接 ✓");
    // Past the byte limit the partly read first line is left out.
    QTest::newRow("byte limit cuts at a line") << numberedLines(100) << 200 << qint64(40)
                                               << expectedLines(96, 100).section('\n', 1);
    // One endless line: what fits, from a whole character on.
    QTest::newRow("byte limit inside a line") << QByteArray("ж").repeated(10) << 200 << qint64(5)
                                              << QStringLiteral("ж").repeated(2);
}

void TestLogTail::tail()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, lines);
    QFETCH(qint64, maxBytes);
    QFETCH(QString, expected);
    QCOMPARE(LogTail::read(_write(bytes), lines, maxBytes), std::optional<QString>(expected));
}

void TestLogTail::missingFile()
{
    QCOMPARE(LogTail::read(_dir.filePath(QStringLiteral("absent.log")), 200), std::nullopt);
}

// Bytes that are not UTF-8 fail the read when they are among the shown
// lines, and are never even looked at when they are older.
void TestLogTail::invalidUtf8InTheTail()
{
    const QByteArray broken("\xff\xfe broken\n");
    QVERIFY_THROWS_EXCEPTION(LogTail::ReadError, LogTail::read(_write(numberedLines(10) + broken), 200));
    QCOMPARE(LogTail::read(_write(broken + numberedLines(300)), 200), std::optional<QString>(expectedLines(101, 300)));
}

void TestLogTail::unreadableFile()
{
    if (geteuid() == 0)
        QSKIP("root reads any file");
    const QString path = _write(numberedLines(3));
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    QVERIFY_THROWS_EXCEPTION(LogTail::ReadError, LogTail::read(path, 200));
}

KORVEX_TEST_APPLESS_MAIN(TestLogTail)
#include "test_log_tail.moc"
