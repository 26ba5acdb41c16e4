/*
 * Turns coroutine tasks into futures and checks that they run with nobody awaiting them, and that
 * a wait with a time limit can end without ending the work. Each test starts a task suspended on a
 * promise it holds, then picks the moment and the value that resume it. A negative value makes the
 * task throw, so a single int column stands for both success and failure.
 */
#include "async/task_future.h"
#include "support/await_task.h"
#include "support/test_class.h"

#include <QPromise>
#include <QTest>

#include <chrono>
#include <memory>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

// A task that ends when the test releases it, with its value or a failure.
QCoro::Task<int> released(QFuture<int> release)
{
    // The future is a by-value parameter, so the coroutine frame keeps its own handle to the
    // shared state while suspended.
    const int value = co_await release;
    if (value < 0)
        throw std::runtime_error("refused");
    co_return value;
}

struct Release
{
    Release() { promise->start(); }
    void with(int value)
    {
        // The result goes in before finish(), because a finished promise takes no more results.
        promise->addResult(value);
        promise->finish();
    }
    QFuture<int> future() const { return promise->future(); }

    // QPromise can only be moved; the shared pointer lets copies of Release complete the same
    // promise.
    std::shared_ptr<QPromise<int>> promise = std::make_shared<QPromise<int>>();
};

} // namespace

class TaskFutureTest : public QObject
{
    Q_OBJECT

private slots:
    void startRunsTheTaskToItsEndForEveryWaiter_data();
    void startRunsTheTaskToItsEndForEveryWaiter();
    void withinGivesUpWaitingButNotTheWork();
    void withinPassesOnTheOutcome_data();
    void withinPassesOnTheOutcome();
};

void TaskFutureTest::startRunsTheTaskToItsEndForEveryWaiter_data()
{
    QTest::addColumn<int>("value");
    QTest::newRow("value") << 5;
    QTest::newRow("failure") << -1;
}

// Nobody awaits the task; the future still ends with its value or failure.
void TaskFutureTest::startRunsTheTaskToItsEndForEveryWaiter()
{
    QFETCH(int, value);
    Release release;
    const QFuture<int> shared = TaskFuture::start(released(release.future()));
    QVERIFY(!shared.isFinished());
    release.with(value);
    QTRY_VERIFY(shared.isFinished());
    if (value < 0)
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, shared.result());
    else
        QCOMPARE(shared.result(), value);
}

void TaskFutureTest::withinGivesUpWaitingButNotTheWork()
{
    Release release;
    const QFuture<int> work = TaskFuture::start(released(release.future()));
    // Nothing has released the task yet, so only the 10 ms limit can end this wait.
    QCOMPARE(awaitTask(TaskFuture::within(work, 10ms)), std::nullopt);
    release.with(3);
    QTRY_VERIFY(work.isFinished());
    QCOMPARE(work.result(), 3);
}

void TaskFutureTest::withinPassesOnTheOutcome_data()
{
    QTest::addColumn<bool>("finishedBefore");
    QTest::addColumn<int>("value");
    QTest::newRow("finished before") << true << 4;
    QTest::newRow("finished while waiting") << false << 4;
    QTest::newRow("failed while waiting") << false << -1;
}

void TaskFutureTest::withinPassesOnTheOutcome()
{
    QFETCH(bool, finishedBefore);
    QFETCH(int, value);
    Release release;
    const QFuture<int> work = TaskFuture::start(released(release.future()));
    // The zero timer fires once the event loop runs, so within() below still meets unfinished
    // work.
    if (finishedBefore)
        release.with(value);
    else
        QTimer::singleShot(0, [&release, value] { release.with(value); });
    QCoro::Task<std::optional<int>> limited = TaskFuture::within(work, 60s);
    if (value < 0)
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, awaitTask(std::move(limited)));
    else
        QCOMPARE(awaitTask(std::move(limited)), std::optional<int>(value));
}

KORVEX_TEST_GUILESS_MAIN(TaskFutureTest)
#include "test_task_future.moc"
