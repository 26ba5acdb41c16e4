#pragma once

#include <QCoroFuture>
#include <QCoroTask>
#include <QFuture>
#include <QPromise>

#include <functional>
#include <memory>
#include <type_traits>

// Runs asynchronous work one piece at a time, in the order it was handed in:
// each piece starts only when the one before it has finished, whatever its
// outcome. The stored session copies go through one of these, so a sign-out
// that deletes them can never interleave with a late write that would bring
// them back.
//
// Hand run() a named Work, never a lambda written inside the co_await
// expression: g++ 12 destroys such a converted temporary twice.
class SerialQueue
{
public:
    template <typename T>
    using Work = std::function<QCoro::Task<T>()>;

    template <typename T>
    QCoro::Task<T> run(Work<T> work)
    {
        const QFuture<void> previous = _tail;
        auto done = std::make_shared<QPromise<void>>();
        done->start();
        _tail = done->future();
        if (!previous.isFinished())
            co_await previous;
        const Finisher finisher{done};
        if constexpr (std::is_void_v<T>)
            co_await work();
        else
            co_return co_await work();
    }

private:
    // Ends this piece's turn on every way out, an exception included.
    struct Finisher
    {
        std::shared_ptr<QPromise<void>> done;
        ~Finisher() { done->finish(); }
    };

    QFuture<void> _tail;
};
