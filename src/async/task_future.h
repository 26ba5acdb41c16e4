#pragma once

#include <QCoroFuture>
#include <QCoroTask>
#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QTimer>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

// Bridges between running tasks and shared futures, and a time limit that
// stops waiting without stopping the work.
namespace TaskFuture {

namespace detail {

template <typename T>
QCoro::Task<> settle(QCoro::Task<T> task, std::shared_ptr<QPromise<T>> promise)
{
    try {
        if constexpr (std::is_void_v<T>)
            co_await std::move(task);
        else
            promise->addResult(co_await std::move(task));
    } catch (...) {
        promise->setException(std::current_exception());
    }
    promise->finish();
}

inline void finishOnce(QPromise<void> &race)
{
    if (!race.future().isFinished())
        race.finish();
}

template <typename T>
QCoro::Task<> finishWhenDone(QFuture<T> work, std::shared_ptr<QPromise<void>> race)
{
    try {
        co_await work;
    } catch (...) {
        // The outcome is read from the work itself.
    }
    finishOnce(*race);
}

} // namespace detail

// Runs the task to its end whoever waits, and shares its outcome: awaiting
// the future gives the value or rethrows the task's exception.
template <typename T>
QFuture<T> start(QCoro::Task<T> task)
{
    auto promise = std::make_shared<QPromise<T>>();
    QFuture<T> future = promise->future();
    promise->start();
    detail::settle(std::move(task), promise);
    return future;
}

// The work's value, or nothing when it has not finished within `limit`; its
// exception is raised. The work itself runs on after a time-out.
template <typename T>
QCoro::Task<std::optional<T>> within(QFuture<T> work, std::chrono::milliseconds limit)
{
    if (!work.isFinished()) {
        auto race = std::make_shared<QPromise<void>>();
        race->start();
        const QFuture<void> first = race->future();
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [race] { detail::finishOnce(*race); });
        timer.start(limit);
        detail::finishWhenDone(work, race);
        co_await first;
    }
    if (!work.isFinished())
        co_return std::nullopt;
    co_return work.result();
}

} // namespace TaskFuture
