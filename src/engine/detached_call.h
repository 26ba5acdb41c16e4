#pragma once

#include <QFuture>
#include <QPromise>

#include <exception>
#include <thread>
#include <type_traits>
#include <utility>

// Runs one blocking engine call on a thread of its own and hands the result
// (or the exception) back through a QFuture that a coroutine can co_await.
//
// Not the shared thread pool: a call that never returns (a hung start) would
// hold a pool thread for good, starve the parallel connection tests and keep
// the pool's shutdown from finishing. A detached thread costs one thread per
// call, blocks nobody, and dies with the process. The callable must therefore
// touch nothing that can go away before it returns.
class DetachedCall
{
public:
    template <typename Fn>
    static QFuture<std::invoke_result_t<Fn>> run(Fn fn)
    {
        using Result = std::invoke_result_t<Fn>;
        QPromise<Result> promise;
        QFuture<Result> future = promise.future();
        promise.start();
        std::thread([fn = std::move(fn), promise = std::move(promise)]() mutable {
            _deliver(fn, promise);
        }).detach();
        return future;
    }

private:
    template <typename Fn, typename Result>
    static void _deliver(Fn &fn, QPromise<Result> &promise)
    {
        try {
            if constexpr (std::is_void_v<Result>)
                fn();
            else
                promise.addResult(fn());
        } catch (...) {
            promise.setException(std::current_exception());
        }
        promise.finish();
    }
};
