#pragma once

#include <QCoroFuture>
#include <QCoroTask>
#include <QFuture>
#include <QPromise>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

// One shared pending result: the first caller starts the work, every caller
// that arrives while it runs waits for the same outcome, value or exception.
// Once the work has finished the next call starts it again, so a failure is
// retried and a success is cached by the owner, not here.
//
// The work runs as a detached task: it must not touch an owner that may be
// gone before it finishes.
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
        // Taken before the work starts: work that finishes without suspending
        // has already cleared the pending slot when _start returns.
        const QFuture<T> outcome = _state->pending ? *_state->pending : _start(std::move(work));
        co_return co_await outcome;
    }

private:
    struct State
    {
        std::optional<QFuture<T>> pending;
    };

    QFuture<T> _start(Work work)
    {
        auto promise = std::make_shared<QPromise<T>>();
        const QFuture<T> outcome = promise->future();
        _state->pending = outcome;
        promise->start();
        _drive(std::move(work), promise, _state);
        return outcome;
    }

    static QCoro::Task<> _drive(Work work, std::shared_ptr<QPromise<T>> promise,
                                std::weak_ptr<State> state)
    {
        try {
            T value = co_await work();
            promise->addResult(std::move(value));
        } catch (...) {
            promise->setException(std::current_exception());
        }
        if (const std::shared_ptr<State> alive = state.lock())
            alive->pending.reset();
        promise->finish();
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};
