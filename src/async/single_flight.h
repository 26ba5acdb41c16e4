#pragma once

#include "async/task_future.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QFuture>

#include <functional>
#include <optional>

// One shared pending result: the first caller starts the work, every caller
// that arrives while it runs waits for the same outcome, value or exception.
// Once the work has finished the next call starts it again, so a failure is
// retried and a success is cached by the owner, not here.
//
// The work runs to its end as a detached task: it must not touch an owner
// that may be gone before it finishes.
//
// Hand run() a named Work, never a lambda written inside the co_await
// expression: g++ 12 destroys such a converted temporary twice.
template <typename T>
class SingleFlight
{
public:
    using Work = std::function<QCoro::Task<T>()>;

    QCoro::Task<T> run(Work work)
    {
        // A finished outcome is never joined, also when the work finished
        // without suspending before start() returned.
        if (!_pending || _pending->isFinished())
            _pending = TaskFuture::start(_perform(std::move(work)));
        const QFuture<T> outcome = *_pending;
        co_return co_await outcome;
    }

private:
    // Keeps the work, and whatever it captured, alive until it ends.
    static QCoro::Task<T> _perform(Work work)
    {
        QCoro::Task<T> running = work();
        co_return co_await std::move(running);
    }

    std::optional<QFuture<T>> _pending;
};
