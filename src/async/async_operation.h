#pragma once

#include <QCoroFuture>
#include <QCoroTask>
#include <QFuture>
#include <QJSValue>
#include <QMetaType>

// One running operation of a model, awaitable from C++ and thenable from QML,
// so that each operation keeps one name for both:
//
//     co_await tunnel.syncManagedConfigs(list);            // C++
//     TunnelProvider.toggle().then(() => busy = false)      // QML
//
// It starts at once (the task runs eagerly) and runs to its end whether or
// not anybody waits. Awaiting it in C++ rethrows the operation's exception.
// In QML, then(onDone, onFailed) calls onDone() on success and onFailed with
// the error text on failure; a failure nobody handles is only logged.
class AsyncOperation
{
    Q_GADGET

public:
    // An operation that has already finished successfully.
    AsyncOperation();
    // Takes over a running task. Implicit, so an operation can `return` one.
    AsyncOperation(QCoro::Task<> &&task); // NOLINT(google-explicit-constructor)

    Q_INVOKABLE void then(const QJSValue &onDone, const QJSValue &onFailed = QJSValue()) const;

    bool isFinished() const { return _future.isFinished(); }
    QFuture<void> future() const { return _future; }
    // For code that wants a plain task (test helpers, QCoro combinators).
    QCoro::Task<> task() const;

    // The awaiter QCoro uses for a QFuture: resumes on this thread once the
    // operation ended and rethrows its exception.
    auto operator co_await() const { return QCoro::detail::awaiter_type_t<QFuture<void>>{_future}; }

private:
    QFuture<void> _future;
};

Q_DECLARE_METATYPE(AsyncOperation)
