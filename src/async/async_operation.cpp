/*
 * Keeps each operation as a shared QFuture, so QML handlers and C++ waiters can all read one
 * outcome.
 */
#include "async/async_operation.h"

#include "async/task_future.h"
#include "util/failure_text.h"
#include "util/log.h"

#include <QPromise>

#include <exception>

namespace {

// Waits for the operation, then calls the QML handler that fits its outcome.
QCoro::Task<> report(QFuture<void> future, QJSValue onDone, QJSValue onFailed)
{
    std::exception_ptr failure;
    try {
        co_await future;
    } catch (...) {
        // The handlers run after the try block, so only the awaited operation can count as the
        // failure.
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

AsyncOperation::AsyncOperation()
{
    // A default-constructed QFuture counts as cancelled; a promise started and finished gives a
    // normal success.
    QPromise<void> promise;
    _future = promise.future();
    promise.start();
    promise.finish();
}

AsyncOperation::AsyncOperation(QCoro::Task<> &&task)
    : _future(TaskFuture::start(std::move(task)))
{
}

void AsyncOperation::then(const QJSValue &onDone, const QJSValue &onFailed) const
{
    report(_future, onDone, onFailed);
}

QCoro::Task<> AsyncOperation::task() const
{
    // The copy lives in the coroutine frame, so the task outlasts this object.
    const QFuture<void> future = _future;
    co_await future;
}
