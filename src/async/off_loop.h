#pragma once

#include <QCoroFuture>
#include <QCoroTask>
#include <QFuture>
#include <QtConcurrent>

#include <exception>
#include <optional>
#include <type_traits>

// Runs pure work (decoding, parsing, building records) on the thread pool
// and gives its result, or rethrows its exception unchanged, on the event
// loop. QtConcurrent alone would turn any exception that is not a QException
// into an untyped failure, losing the failure kinds callers tell apart.
//
// `fn` must touch nothing but what it owns: it runs on another thread.
template <typename Fn>
QCoro::Task<std::invoke_result_t<Fn>> runOffLoop(Fn fn)
{
    using Result = std::invoke_result_t<Fn>;
    struct Outcome
    {
        std::optional<Result> value;
        std::exception_ptr error;
    };
    const QFuture<Outcome> pending = QtConcurrent::run([fn = std::move(fn)]() mutable {
        Outcome outcome;
        try {
            outcome.value.emplace(fn());
        } catch (...) {
            outcome.error = std::current_exception();
        }
        return outcome;
    });
    Outcome outcome = co_await pending;
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    co_return std::move(*outcome.value);
}
