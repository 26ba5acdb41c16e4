#pragma once

#include <QCoroTask>

#include <exception>
#include <optional>
#include <type_traits>

// QCoro::waitFor for tasks that may throw: QCoro 0.8's waitFor never returns
// when the task ends in an exception. This one runs the task on a nested event
// loop and rethrows, so QVERIFY_THROWS_EXCEPTION works on coroutines.
namespace await_task_detail {

template <typename T>
QCoro::Task<std::optional<T>> captured(QCoro::Task<T> task, std::exception_ptr *error)
{
    try {
        co_return co_await std::move(task);
    } catch (...) {
        *error = std::current_exception();
    }
    co_return std::nullopt;
}

inline QCoro::Task<bool> capturedVoid(QCoro::Task<> task, std::exception_ptr *error)
{
    try {
        co_await std::move(task);
    } catch (...) {
        *error = std::current_exception();
    }
    co_return true;
}

} // namespace await_task_detail

template <typename T>
T awaitTask(QCoro::Task<T> task)
{
    std::exception_ptr error;
    if constexpr (std::is_void_v<T>) {
        QCoro::waitFor(await_task_detail::capturedVoid(std::move(task), &error));
        if (error)
            std::rethrow_exception(error);
    } else {
        std::optional<T> value = QCoro::waitFor(await_task_detail::captured(std::move(task), &error));
        if (error)
            std::rethrow_exception(error);
        return std::move(*value);
    }
}
