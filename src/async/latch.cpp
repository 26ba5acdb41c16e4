/*
 * Funnels releases and time-outs into one queued _settle(), the only place that resumes a waiter.
 */
#include "async/latch.h"

Latch::Latch(QObject *parent)
    : QObject(parent)
{
    _limitTimer.setSingleShot(true);
    connect(&_limitTimer, &QTimer::timeout, this, [this] {
        _timedOut = true;
        _schedule();
    });
}

void Latch::release()
{
    _pending = true;
    _schedule();
}

bool Latch::_consume()
{
    // A wait that finds a kept release never suspends, yet await_resume() still reads _outcome.
    _outcome = _pending;
    _pending = false;
    return _outcome;
}

void Latch::_suspend(std::coroutine_handle<> waiter, std::chrono::milliseconds limit)
{
    _waiter = waiter;
    _timedOut = false;
    if (limit.count() <= 0) {
        _timedOut = true;
        _schedule();
        return;
    }
    _limitTimer.start(limit);
}

void Latch::_schedule()
{
    if (!_waiter || _scheduled)
        return;
    _scheduled = true;
    QMetaObject::invokeMethod(this, &Latch::_settle, Qt::QueuedConnection);
}

void Latch::_settle()
{
    _scheduled = false;
    if (!_waiter || (!_pending && !_timedOut))
        return;
    // A release that arrives before the queued settle runs wins over the time-out.
    _outcome = _pending;
    _pending = false;
    _timedOut = false;
    _limitTimer.stop();
    // _waiter is emptied first, because the resumed coroutine may start its next wait inside
    // resume().
    std::exchange(_waiter, {}).resume();
}
