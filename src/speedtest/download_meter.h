#pragma once

#include "async/latch.h"
#include "speedtest/throughput_window.h"
#include "util/clock.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <optional>

class ChunkStream;

// Listens to the download's stream: counts every chunk, reports the windows,
// and finishes at the end of the data, on an error, or with the first chunk
// after the deadline. Lives as long as the connection it listens to.
class DownloadMeter : public QObject
{
    Q_OBJECT

public:
    // `clock` must outlive the meter.
    DownloadMeter(const Clock &clock, std::chrono::microseconds start,
                  std::chrono::microseconds deadline,
                  ThroughputWindow::Report report, QObject *parent);

    void listen(ChunkStream &stream);
    void stopListening();

    // True when finished, false when `cap` passed first.
    Latch::Wait finished(std::chrono::milliseconds cap) { return _finished.wait(cap); }

    const ThroughputWindow &window() const { return _window; }
    // When the download finished, on the run's clock; nothing before that.
    std::optional<std::chrono::microseconds> finishedAt() const { return _finishedAt; }
    const std::optional<QString> &error() const { return _error; }

private:
    void _onChunk(qint64 length);
    void _onFailed(const QString &error);
    void _finish();

    const Clock &_clock;
    std::chrono::microseconds _deadline;
    ThroughputWindow _window;
    std::optional<QString> _error;
    std::optional<std::chrono::microseconds> _finishedAt;
    Latch _finished;
    ChunkStream *_stream = nullptr;
};
