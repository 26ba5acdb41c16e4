#include "speedtest/chunk_reader.h"

#include "speedtest/chunk_stream.h"
#include "async/deadline.h"
#include "speedtest/speed_test_error.h"

#include <QTimer>

namespace {

// Large reads keep the per-chunk cost low on fast links; bounded ones keep
// each turn of the loop short.
constexpr qsizetype kStreamReadBytes = 1 << 20;

} // namespace

ChunkReader::ChunkReader(QAbstractSocket &socket, QObject *parent)
    : QObject(parent)
    , _socket(socket)
{
    connect(&socket, &QIODevice::readyRead, this, &ChunkReader::_onReadyRead);
    connect(&socket, &QIODevice::readChannelFinished, this, &ChunkReader::_onEnded);
    connect(&socket, &QAbstractSocket::disconnected, this, &ChunkReader::_onEnded);
    connect(&socket, &QAbstractSocket::errorOccurred, this, &ChunkReader::_onError);
    if (socket.bytesAvailable() > 0)
        _onReadyRead();
}

QCoro::Task<std::optional<QByteArray>> ChunkReader::readExact(qsizetype n,
                                                             std::chrono::milliseconds limit,
                                                             QString what)
{
    const Deadline deadline(limit);
    while (_buffer.size() < n) {
        if (_error)
            throw SpeedTestError(*_error);
        if (_ended)
            co_return std::nullopt;
        const bool woken = co_await _waiter.wait(deadline.remaining());
        if (!woken)
            throw SpeedTestError::timeout(what, limit);
    }
    QByteArray head = _buffer.left(n);
    _buffer.remove(0, n);
    co_return head;
}

ChunkStream *ChunkReader::takeStream()
{
    Q_ASSERT(!_stream);
    _stream = new ChunkStream(this);
    // Bounded slices: a fast link would otherwise hand over the whole
    // receive buffer (megabytes) in one go and hold the loop for as long.
    _socket.setReadBufferSize(kStreamReadBytes);
    _handingOver = true;
    QTimer::singleShot(0, this, &ChunkReader::_handOverKept);
    return _stream;
}

void ChunkReader::_handOverKept()
{
    _handingOver = false;
    if (!_stream)
        return;
    const QByteArray kept = std::exchange(_buffer, QByteArray());
    _stream->deliver(kept.size());
    if (_error)
        _stream->fail(*_error);
    else if (_ended)
        _stream->close();
    else
        _pumpToStream();
}

void ChunkReader::_onReadyRead()
{
    if (_stream && !_handingOver) {
        _pumpToStream();
        return;
    }
    // An aborted connection is closed, and has nothing left to read.
    if (_socket.isOpen())
        _buffer.append(_socket.readAll());
    _waiter.release();
}

void ChunkReader::_pumpToStream()
{
    // What the socket has buffered (at most kStreamReadBytes) is dropped
    // where it lies: a buffered socket skips without copying.
    while (_stream && _socket.bytesAvailable() > 0) {
        const qint64 got = _socket.skip(_socket.bytesAvailable());
        if (got <= 0)
            break;
        _stream->deliver(got);
    }
}

void ChunkReader::_onEnded()
{
    if (_ended)
        return;
    // What is still buffered belongs before the end.
    _onReadyRead();
    _ended = true;
    _waiter.release();
    if (_stream && !_handingOver)
        _stream->close();
}

void ChunkReader::_onError(QAbstractSocket::SocketError error)
{
    // The peer closing is the normal end of a test's data, not a failure.
    if (error == QAbstractSocket::RemoteHostClosedError) {
        _onEnded();
        return;
    }
    if (_error || _ended)
        return;
    _error = _socket.errorString();
    _waiter.release();
    if (_stream && !_handingOver)
        _stream->fail(*_error);
}
