#include "async/serial_queue.h"
#include "support/test_class.h"

#include <QPromise>
#include <QStringList>
#include <QTest>

#include <memory>
#include <stdexcept>

namespace {

// One piece of work that notes its start, waits for its release, notes its
// end and then raises when told to.
struct Piece
{
    Piece(QString name, QStringList &log, bool fails = false)
        : name(std::move(name))
        , log(log)
        , fails(fails)
    {
        release->start();
    }

    SerialQueue::Work<void> work()
    {
        return [this] { return _run(name, log, release->future(), fails); };
    }

    static QCoro::Task<> _run(QString name, QStringList &log, QFuture<void> released, bool fails)
    {
        log << name + QStringLiteral(" starts");
        co_await released;
        log << name + QStringLiteral(" ends");
        if (fails)
            throw std::runtime_error("refused");
    }

    QString name;
    QStringList &log;
    bool fails;
    std::shared_ptr<QPromise<void>> release = std::make_shared<QPromise<void>>();
};

QCoro::Task<> hand(SerialQueue &queue, SerialQueue::Work<void> work, QString &outcome)
{
    try {
        co_await queue.run(std::move(work));
        outcome = QStringLiteral("done");
    } catch (const std::exception &failure) {
        outcome = QString::fromUtf8(failure.what());
    }
}

} // namespace

class SerialQueueTest : public QObject
{
    Q_OBJECT

private slots:
    void piecesRunOneAtATimeInOrder();
};

// Each piece waits for the one before it, also when that one failed, and
// every caller hears its own piece's outcome.
void SerialQueueTest::piecesRunOneAtATimeInOrder()
{
    QStringList log;
    Piece first(QStringLiteral("first"), log, true);
    Piece second(QStringLiteral("second"), log);
    Piece third(QStringLiteral("third"), log);
    SerialQueue queue;
    QString firstOutcome, secondOutcome, thirdOutcome;
    hand(queue, first.work(), firstOutcome);
    hand(queue, second.work(), secondOutcome);
    hand(queue, third.work(), thirdOutcome);

    // Released out of order: the queue still keeps the order handed in.
    third.release->finish();
    second.release->finish();
    QCoreApplication::processEvents();
    QCOMPARE(log, QStringList{"first starts"});
    first.release->finish();
    QTRY_COMPARE(thirdOutcome, QStringLiteral("done"));
    QCOMPARE(log, (QStringList{"first starts", "first ends", "second starts", "second ends",
                               "third starts", "third ends"}));
    QCOMPARE(firstOutcome, QStringLiteral("refused"));
    QCOMPARE(secondOutcome, QStringLiteral("done"));
}

KORVEX_TEST_GUILESS_MAIN(SerialQueueTest)
#include "test_serial_queue.moc"
