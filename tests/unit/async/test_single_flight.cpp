#include "async/single_flight.h"
#include "support/await_task.h"
#include "support/test_class.h"

#include <QPromise>
#include <QTest>

#include <memory>
#include <stdexcept>

namespace {

// Work the test lets finish: it counts its starts, waits for the release and
// then gives its start number, or raises.
struct Gate
{
    Gate() { release->start(); }

    SingleFlight<int>::Work work()
    {
        return [this] { return _run(release->future(), fails, ++starts); };
    }

    static QCoro::Task<int> _run(QFuture<void> released, bool fails, int start)
    {
        co_await released;
        if (fails)
            throw std::runtime_error("refused");
        co_return start;
    }

    std::shared_ptr<QPromise<void>> release = std::make_shared<QPromise<void>>();
    int starts = 0;
    bool fails = false;
};

QCoro::Task<int> immediately(int value)
{
    co_return value;
}

struct Outcome
{
    int value = 0;
    QString error;
};

// A caller that nobody waits for; its outcome lands in `outcome`.
QCoro::Task<> call(SingleFlight<int> &flight, SingleFlight<int>::Work work, Outcome &outcome)
{
    try {
        outcome.value = co_await flight.run(std::move(work));
    } catch (const std::exception &failure) {
        outcome.error = QString::fromUtf8(failure.what());
    }
}

} // namespace

class SingleFlightTest : public QObject
{
    Q_OBJECT

private slots:
    void callersWhileItRunsShareOneRun_data();
    void callersWhileItRunsShareOneRun();
    void aFinishedRunIsNotJoined();
    void workThatNeverSuspendsRunsAgainNextTime();
};

void SingleFlightTest::callersWhileItRunsShareOneRun_data()
{
    QTest::addColumn<bool>("fails");
    QTest::newRow("value") << false;
    QTest::newRow("exception") << true;
}

// Both callers get the first run's outcome, whichever work they handed in.
void SingleFlightTest::callersWhileItRunsShareOneRun()
{
    QFETCH(bool, fails);
    Gate gate;
    gate.fails = fails;
    SingleFlight<int> flight;
    Outcome first, second;
    call(flight, gate.work(), first);
    call(flight, gate.work(), second);
    QCOMPARE(gate.starts, 1);

    gate.release->finish();
    const Outcome expected{fails ? 0 : 1, fails ? QStringLiteral("refused") : QString()};
    QTRY_VERIFY(first.value == expected.value && first.error == expected.error);
    QTRY_VERIFY(second.value == expected.value && second.error == expected.error);
    QCOMPARE(gate.starts, 1);
}

// A failure is retried and a value is not kept: the next call runs again.
void SingleFlightTest::aFinishedRunIsNotJoined()
{
    Gate gate;
    gate.release->finish();
    gate.fails = true;
    SingleFlight<int> flight;
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, awaitTask(flight.run(gate.work())));
    gate.fails = false;
    QCOMPARE(awaitTask(flight.run(gate.work())), 2);
    QCOMPARE(awaitTask(flight.run(gate.work())), 3);
}

// Work that ends before run() could note it as pending is not joined later.
void SingleFlightTest::workThatNeverSuspendsRunsAgainNextTime()
{
    int starts = 0;
    const SingleFlight<int>::Work at = [&starts] { return immediately(++starts); };
    SingleFlight<int> flight;
    QCOMPARE(awaitTask(flight.run(at)), 1);
    QCOMPARE(awaitTask(flight.run(at)), 2);
}

KORVEX_TEST_GUILESS_MAIN(SingleFlightTest)
#include "test_single_flight.moc"
