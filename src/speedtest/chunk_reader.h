#pragma once

#include "async/latch.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <optional>

class ChunkStream;

// The only listener of one test connection, attached as soon as it is made.
// Until takeStream() it keeps what arrives for readExact(); afterwards every
// arrival is passed to the handed-out stream by its length and dropped from
// the socket's buffer, so the measuring phases neither copy nor allocate per
// chunk.
class ChunkReader : public QObject
{
    Q_OBJECT

public:
    explicit ChunkReader(QAbstractSocket &socket, QObject *parent = nullptr);

    bool ended() const { return _ended; }

    // Exactly n bytes, or nothing when the data ended first. Throws
    // SpeedTestError with the connection's error, or a time-out naming `what`
    // when `limit` passes first.
    QCoro::Task<std::optional<QByteArray>> readExact(qsizetype n, std::chrono::milliseconds limit,
                                                     QString what);

    // All further data. Bytes already kept arrive as the first chunk, and an
    // end already seen closes the stream, both on the next turn of the loop.
    // The stream is the reader's child.
    ChunkStream *takeStream();

private:
    void _onReadyRead();
    void _onEnded();
    void _onError(QAbstractSocket::SocketError error);
    void _handOverKept();
    void _pumpToStream();

    QAbstractSocket &_socket;
    QByteArray _buffer;
    bool _ended = false;
    std::optional<QString> _error;
    Latch _waiter;
    QPointer<ChunkStream> _stream;
    bool _handingOver = false;
};
