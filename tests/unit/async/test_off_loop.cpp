/*
 * Checks that work handed to runOffLoop() leaves the calling thread and that its result or
 * exception comes back to the awaiting side.
 */
#include "async/off_loop.h"
#include "support/await_task.h"
#include "support/test_class.h"

#include <QTest>
#include <QThread>

#include <stdexcept>

namespace {

// A failure kind of the caller's own, which the work's thread must not turn
// into an untyped one.
struct Refused : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

} // namespace

class OffLoopTest : public QObject
{
    Q_OBJECT

private slots:
    void theWorkRunsOnAnotherThread();
    void itsExceptionArrivesUnchanged();
};

void OffLoopTest::theWorkRunsOnAnotherThread()
{
    QThread *const loop = QThread::currentThread();
    const auto where = [] { return QThread::currentThread(); };
    QThread *const ranOn = awaitTask(runOffLoop(where));
    QVERIFY(ranOn != loop);
}

void OffLoopTest::itsExceptionArrivesUnchanged()
{
    // The result type is spelled out because a body that only throws would be deduced as void.
    const auto refuse = []() -> int { throw Refused("no"); };
    try {
        awaitTask(runOffLoop(refuse));
        QFAIL("no exception");
    } catch (const Refused &failure) {
        // Catching Refused itself proves the type survived the change of thread, not just the
        // text.
        QCOMPARE(QByteArray(failure.what()), QByteArray("no"));
    }
}

KORVEX_TEST_GUILESS_MAIN(OffLoopTest)
#include "test_off_loop.moc"
