// An exit asked for while the start-up still runs ends the event loop with
// its code, whether the loop had started by then or not.

#include "shell/application_exit.h"
#include "support/test_class.h"

#include <QCoreApplication>
#include <QTimer>
#include <QtTest>

class TestApplicationExit : public QObject
{
    Q_OBJECT

private slots:
    void endsTheLoopWithItsCode_data();
    void endsTheLoopWithItsCode();
};

void TestApplicationExit::endsTheLoopWithItsCode_data()
{
    QTest::addColumn<bool>("beforeTheLoop");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("asked before the loop runs") << true << 1;
    QTest::newRow("asked while the loop runs") << false << 3;
}

void TestApplicationExit::endsTheLoopWithItsCode()
{
    QFETCH(bool, beforeTheLoop);
    QFETCH(int, exitCode);
    if (beforeTheLoop)
        ApplicationExit::request(exitCode);
    else
        QTimer::singleShot(0, [exitCode] { ApplicationExit::request(exitCode); });
    // A loop that is never ended would hang the test: the watchdog ends it
    // with a code the rows never use.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(-99); });
    watchdog.start(30000);
    QCOMPARE(QCoreApplication::exec(), exitCode);
}

KORVEX_TEST_GUILESS_MAIN(TestApplicationExit)
#include "test_application_exit.moc"
