/*
 * Adds each chunk's length and arrival time to a throughput window and releases a latch once the
 * download is over. listen() connects the stream's three signals; whichever finishes the meter
 * also disconnects it, so later chunks are not counted.
 */
#include "speedtest/download_meter.h"

#include "speedtest/chunk_stream.h"

DownloadMeter::DownloadMeter(const Clock &clock, std::chrono::microseconds start,
                             std::chrono::microseconds deadline,
                             ThroughputWindow::Report report, QObject *parent)
    : QObject(parent)
    , _clock(clock)
    , _deadline(deadline)
    , _window(start, std::move(report))
{
}

void DownloadMeter::listen(ChunkStream &stream)
{
    _stream = &stream;
    connect(&stream, &ChunkStream::chunk, this, &DownloadMeter::_onChunk);
    connect(&stream, &ChunkStream::ended, this, &DownloadMeter::_finish);
    connect(&stream, &ChunkStream::failed, this, &DownloadMeter::_onFailed);
}

void DownloadMeter::stopListening()
{
    if (_stream)
        disconnect(_stream, nullptr, this, nullptr);
    _stream = nullptr;
}

void DownloadMeter::_onChunk(qint64 length)
{
    const auto now = _clock.steady();
    // The chunk that passes the deadline is still counted. The deadline is checked only here, so
    // when a stream goes silent it is the cap given to finished() that bounds the wait.
    _window.add(length, now);
    if (now > _deadline)
        _finish();
}

void DownloadMeter::_onFailed(const QString &error)
{
    _error = error;
    _finish();
}

void DownloadMeter::_finish()
{
    _finishedAt = _clock.steady();
    stopListening();
    _finished.release();
}
