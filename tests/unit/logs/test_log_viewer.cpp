// The log screen's page state over real files: loading off the UI thread,
// the missing, empty and unreadable log, and emptying in place.
#include "support/await_task.h"
#include "support/log_viewer.h"
#include "support/test_class.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestLogViewer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void shows_data();
    void shows();
    void newestReloadWins();
    void clearEmptiesInPlace();
    void clearMissingLogCreatesNothing();

private:
    void _write(const QByteArray &bytes);
    QTemporaryDir _dir;
    QString _path;
};

void TestLogViewer::init()
{
    _path = _dir.filePath(QStringLiteral("korvex.log"));
    QFile::remove(_path);
}

void TestLogViewer::_write(const QByteArray &bytes)
{
    QFile file(_path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

void TestLogViewer::shows_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("error");

    QTest::newRow("missing") << false << QByteArray() << QString() << false;
    QTest::newRow("empty") << true << QByteArray() << QString() << false;
    QTest::newRow("lines") << true << QByteArray("one\ntwo\n") << QStringLiteral("one\ntwo") << false;
    QTest::newRow("not UTF-8") << true << QByteArray("ok\n\xc3\x28\n") << QString() << true;
}

void TestLogViewer::shows()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, error);
    if (exists)
        _write(bytes);
    LogViewer viewer;
    QVERIFY(viewer.loading());
    viewer.setPath(_path);
    QList<bool> loadingSeen;
    connect(&viewer, &LogViewer::changed, this, [&] { loadingSeen.append(viewer.loading()); });

    awaitTask(viewer.load());
    QCOMPARE(loadingSeen, (QList<bool>{true, false}));
    QCOMPARE(viewer.text(), text);
    QCOMPARE(!viewer.error().isEmpty(), error);
}

// A reload started while one runs is the one that shows, whatever order the
// reads finish in.
void TestLogViewer::newestReloadWins()
{
    _write("old\n");
    LogViewer viewer;
    viewer.setPath(_path);
    QCoro::Task<> first = viewer.load();
    viewer.setPath(_dir.filePath(QStringLiteral("absent.log")));
    QCoro::Task<> second = viewer.load();
    awaitTask(std::move(second));
    awaitTask(std::move(first));
    QCOMPARE(viewer.text(), QString());
    QVERIFY(!viewer.loading());
}

// The engine keeps the log open and appends to it: emptying must keep it
// the same file, or the next lines would go to a file nobody sees.
void TestLogViewer::clearEmptiesInPlace()
{
    _write("secret-free line\n");
    QFile engineSide(_path);
    QVERIFY(engineSide.open(QIODevice::WriteOnly | QIODevice::Append));
    LogViewer viewer;
    viewer.setPath(_path);
    awaitTask(viewer.load());
    QSignalSpy cleared(&viewer, &LogViewer::cleared);

    QVERIFY(viewer.clear());
    QCOMPARE(cleared.size(), 1);
    QCOMPARE(viewer.text(), QString());
    QCOMPARE(QFileInfo(_path).size(), 0);

    engineSide.write("after\n");
    engineSide.flush();
    awaitTask(viewer.load());
    QCOMPARE(viewer.text(), QStringLiteral("after"));
}

void TestLogViewer::clearMissingLogCreatesNothing()
{
    LogViewer viewer;
    viewer.setPath(_path);
    QSignalSpy cleared(&viewer, &LogViewer::cleared);
    QVERIFY(viewer.clear());
    QCOMPARE(cleared.size(), 1);
    QVERIFY(!QFile::exists(_path));

    viewer.setPath(QString());
    QVERIFY(!viewer.clear());
    QCOMPARE(cleared.size(), 1);
}

KORVEX_TEST_GUILESS_MAIN(TestLogViewer)
#include "test_log_viewer.moc"
