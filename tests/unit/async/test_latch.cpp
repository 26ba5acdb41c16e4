/*
 * Checks a latch that one coroutine waits on, with a time limit, until it is released. A wait
 * gives true when a release ended it and false when the limit did. A release is kept until a wait
 * uses it up, and several releases wake a waiter just once.
 */
#include "async/latch.h"
#include "support/await_task.h"
#include "support/test_class.h"

#include <QTest>
#include <QTimer>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// Holds the latch by reference, so the latch must outlive the task.
QCoro::Task<bool> waitOn(Latch &latch, std::chrono::milliseconds limit)
{
    co_return co_await latch.wait(limit);
}

} // namespace

class LatchTest : public QObject
{
    Q_OBJECT

private slots:
    void aReleaseBeforeTheWaitIsKept();
    void theLimitEndsAWaitNobodyReleased_data();
    void theLimitEndsAWaitNobodyReleased();
    void releasesInOneTurnWakeTheWaiterOnce();
};

void LatchTest::aReleaseBeforeTheWaitIsKept()
{
    Latch latch;
    latch.release();
    QVERIFY(awaitTask(waitOn(latch, 60s)));
    // Used up by that wait.
    QVERIFY(!awaitTask(waitOn(latch, 1ms)));
}

void LatchTest::theLimitEndsAWaitNobodyReleased_data()
{
    QTest::addColumn<int>("limitMs");
    QTest::newRow("positive") << 5;
    QTest::newRow("zero") << 0;
}

void LatchTest::theLimitEndsAWaitNobodyReleased()
{
    QFETCH(int, limitMs);
    Latch latch;
    QVERIFY(!awaitTask(waitOn(latch, std::chrono::milliseconds(limitMs))));
}

// Three releases while one waits: one wake-up, and none kept for the next
// wait.
void LatchTest::releasesInOneTurnWakeTheWaiterOnce()
{
    Latch latch;
    // The timer fires only once the event loop runs, by which time the wait below has begun.
    QTimer::singleShot(0, &latch, [&latch] {
        latch.release();
        latch.release();
        latch.release();
    });
    QVERIFY(awaitTask(waitOn(latch, 60s)));
    QVERIFY(!awaitTask(waitOn(latch, 5ms)));
}

KORVEX_TEST_GUILESS_MAIN(LatchTest)
#include "test_latch.moc"
