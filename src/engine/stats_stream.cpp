/*
 * Runs on a single-shot timer that each tick arms again by hand; the first poll comes one interval
 * after construction.
 */
#include "engine/stats_stream.h"

#include <QPointer>

StatsStream::StatsStream(Source source, std::chrono::milliseconds interval, QObject *parent)
    : QObject(parent)
    , _source(std::move(source))
{
    _timer.setSingleShot(true);
    _timer.setInterval(interval);
    connect(&_timer, &QTimer::timeout, this, &StatsStream::_tick);
    _timer.start();
}

void StatsStream::cancel()
{
    _cancelled = true;
    _timer.stop();
}

void StatsStream::_tick()
{
    const std::optional<TunnelStats> polled = _source();
    // The source itself may have called cancel().
    if (_cancelled)
        return;
    if (polled) {
        // A listener may cancel or delete the stream from inside its slot.
        const QPointer<StatsStream> alive(this);
        emit stats(*polled);
        if (!alive || _cancelled)
            return;
    }
    // A poll without a record still gets here, so polling goes on.
    _timer.start();
}
