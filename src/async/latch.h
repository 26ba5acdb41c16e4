#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <coroutine>

// A wake-up for one coroutine at a time: whatever is wired to release() ends
// the current wait. A release with nobody waiting is kept for the next wait,
// so an event that fires before the wait starts is not lost.
//
// The waiter is always resumed from the event loop, never from inside the
// signal that released it, and only once however many signals arrive in one
// turn. (Awaiting a signal directly would queue one resumption per emission,
// and the second would land on a finished wait.)
class Latch : public QObject
{
    Q_OBJECT

public:
    class Wait
    {
    public:
        Wait(Latch &latch, std::chrono::milliseconds limit)
            : _latch(latch)
            , _limit(limit)
        {
        }
        bool await_ready() { return _latch._consume(); }
        void await_suspend(std::coroutine_handle<> waiter) { _latch._suspend(waiter, _limit); }
        // True when released, false when the limit passed first.
        bool await_resume() { return _latch._outcome; }

    private:
        Latch &_latch;
        std::chrono::milliseconds _limit;
    };

    explicit Latch(QObject *parent = nullptr);

    void release();
    Wait wait(std::chrono::milliseconds limit) { return Wait(*this, limit); }

private:
    bool _consume();
    void _suspend(std::coroutine_handle<> waiter, std::chrono::milliseconds limit);
    void _schedule();
    void _settle();

    bool _pending = false;
    bool _timedOut = false;
    bool _scheduled = false;
    bool _outcome = false;
    std::coroutine_handle<> _waiter;
    QTimer _limitTimer;
};
