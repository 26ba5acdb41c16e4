#include "speedtest/throughput_window.h"

#include <algorithm>

ThroughputWindow::ThroughputWindow(std::chrono::microseconds start, Report report)
    : _start(start)
    , _report(std::move(report))
    , _lastTick(start)
{
}

void ThroughputWindow::add(qint64 bytes, std::chrono::microseconds now)
{
    _bytes += bytes;
    const auto sinceTick = now - _lastTick;
    if (std::chrono::duration_cast<std::chrono::milliseconds>(sinceTick) < window)
        return;
    const double rate = mbps(_bytes - _bytesAtTick, sinceTick);
    _peak = std::max(_peak, rate);
    const double sinceStartMs = std::chrono::duration_cast<std::chrono::milliseconds>(now - _start).count();
    const double fraction = std::clamp(sinceStartMs / double(phaseLength.count()), 0.0, 1.0);
    _lastTick = now;
    _bytesAtTick = _bytes;
    if (_report)
        _report(rate, fraction);
}

double ThroughputWindow::averageMbps(std::chrono::microseconds end) const
{
    return mbps(_bytes, end - _start);
}

double ThroughputWindow::mbps(qint64 bytes, std::chrono::microseconds span)
{
    if (span.count() <= 0)
        return 0;
    return double(bytes) * 8 / 1'000'000 / (double(span.count()) / 1'000'000);
}
