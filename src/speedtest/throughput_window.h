#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>

// Counts the bytes of a download or upload and reports the rate of each
// window of at least 250 ms, with the phase's progress, and keeps the peak.
class ThroughputWindow
{
public:
    using Report = std::function<void(double rateMbps, double fraction)>;

    static constexpr std::chrono::milliseconds window{250};
    // The nominal length of a measuring phase, for its progress fraction.
    static constexpr std::chrono::milliseconds phaseLength{8'000};

    ThroughputWindow(std::chrono::microseconds start, Report report);

    void add(qint64 bytes, std::chrono::microseconds now);
    void setBytes(qint64 bytes) { _bytes = bytes; }

    qint64 bytes() const { return _bytes; }
    double peakMbps() const { return _peak; }
    // Mbit/s over the whole phase up to `end`; 0 when no time has passed.
    double averageMbps(std::chrono::microseconds end) const;

    static double mbps(qint64 bytes, std::chrono::microseconds span);

private:
    std::chrono::microseconds _start;
    Report _report;
    qint64 _bytes = 0;
    std::chrono::microseconds _lastTick;
    qint64 _bytesAtTick = 0;
    double _peak = 0;
};
