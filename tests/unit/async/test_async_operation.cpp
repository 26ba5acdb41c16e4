/*
 * Checks how AsyncOperation reports the end of a coroutine, either to one of two script callbacks
 * or, when no callback takes a failure, to the log. The tests wrap released(), whose end depends
 * on a future they control. Results arrive through the event loop, so the checks keep it running
 * until the expected text appears.
 */
#include "async/async_operation.h"
#include "support/test_class.h"
#include "util/log.h"

#include <QJSEngine>
#include <QPromise>
#include <QTest>

#include <memory>
#include <stdexcept>

namespace {

// An operation that ends when the test releases it, failing with `failure`
// when that is not empty.
QCoro::Task<> released(QFuture<void> release, QString failure)
{
    co_await release;
    if (!failure.isEmpty())
        throw std::runtime_error(failure.toStdString());
}

// The finished state is shared with the future, so it outlives the local promise.
QFuture<void> alreadyReleased()
{
    QPromise<void> release;
    release.start();
    release.finish();
    return release.future();
}

} // namespace

class AsyncOperationTest : public QObject
{
    Q_OBJECT

private slots:
    void thenHearsHowItEnded_data();
    void thenHearsHowItEnded();
    void aFailureNobodyHandlesIsLogged();
};

void AsyncOperationTest::thenHearsHowItEnded_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("heard");
    QTest::newRow("done") << QString() << QStringLiteral("done");
    QTest::newRow("failed") << QStringLiteral("refused") << QStringLiteral("failed: refused");
}

// QML's then(onDone, onFailed): one of them, once the operation ended.
void AsyncOperationTest::thenHearsHowItEnded()
{
    QFETCH(QString, failure);
    QFETCH(QString, heard);
    QJSEngine engine;
    engine.evaluate(QStringLiteral("var heard = ''"));
    const QJSValue onDone = engine.evaluate(QStringLiteral("(function() { heard = 'done' })"));
    const QJSValue onFailed =
        engine.evaluate(QStringLiteral("(function(text) { heard = 'failed: ' + text })"));
    auto release = std::make_shared<QPromise<void>>();
    release->start();
    const AsyncOperation operation(released(release->future(), failure));

    operation.then(onDone, onFailed);
    // Gives a callback that fires too early the chance to show itself; nothing may be heard before
    // the release.
    QCoreApplication::processEvents();
    QCOMPARE(engine.globalObject().property("heard").toString(), QString());
    release->finish();
    QTRY_COMPARE(engine.globalObject().property("heard").toString(), heard);
}

void AsyncOperationTest::aFailureNobodyHandlesIsLogged()
{
    // The tap must exist before the operation, which can fail at once because its release is
    // already finished.
    Log::Tap tap;
    const AsyncOperation operation(released(alreadyReleased(), QStringLiteral("refused")));
    // An undefined callback and no second one leave nobody to take the failure.
    operation.then(QJSValue());
    QTRY_VERIFY(tap.contains(QStringLiteral("[korvex] unhandled operation failure: refused")));
}

KORVEX_TEST_GUILESS_MAIN(AsyncOperationTest)
#include "test_async_operation.moc"
