/*
 * Turns a coroutine task into a QFuture whose outcome can be awaited or passed to QML callbacks.
 * The constructor runs the task through drive(), which settles a shared promise when the task
 * ends. then() and task() wait on copies of that promise's future, so the operation object may go
 * away before the outcome arrives, and one run can have several waiters.
 */
#include "tunnel/async_operation.h"

#include "util/log.h"

#include <QPromise>

#include <exception>
#include <memory>

namespace {

QString failureText(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}

// Runs the task to its end and settles the promise with its outcome.
QCoro::Task<> drive(QCoro::Task<> task, std::shared_ptr<QPromise<void>> promise)
{
    try {
        co_await std::move(task);
    } catch (...) {
        promise->setException(std::current_exception());
    }
    // Needed after setException() too, since the future is not finished until this call.
    promise->finish();
}

// Waits for the operation, then calls the QML handler that fits its outcome.
QCoro::Task<> report(QFuture<void> future, QJSValue onDone, QJSValue onFailed)
{
    std::exception_ptr failure;
    try {
        co_await future;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        if (onDone.isCallable())
            onDone.call();
        co_return;
    }
    const QString text = failureText(failure);
    if (onFailed.isCallable())
        onFailed.call({QJSValue(text)});
    else
        Log::line(QStringLiteral("[korvex] unhandled operation failure: ") + text);
}

} // namespace

// An operation without a task is finished from the start, so then() on it reports success.
AsyncOperation::AsyncOperation()
{
    QPromise<void> promise;
    _future = promise.future();
    promise.start();
    promise.finish();
}

AsyncOperation::AsyncOperation(QCoro::Task<> &&task)
{
    // drive() keeps its own share in its frame after this constructor returns; a promise destroyed
    // unfinished would cancel the future.
    auto promise = std::make_shared<QPromise<void>>();
    _future = promise->future();
    promise->start();
    drive(std::move(task), promise);
}

void AsyncOperation::then(const QJSValue &onDone, const QJSValue &onFailed) const
{
    report(_future, onDone, onFailed);
}

QCoro::Task<> AsyncOperation::task() const
{
    const QFuture<void> future = _future;
    co_await future;
}
