#pragma once

#include "async/latch.h"

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class ChunkReader;
class QTcpSocket;

// One TCP connection of a speed test phase, with its ChunkReader attached
// the moment it is made. Non-blocking throughout: every wait is a coroutine
// on the loop of the thread that made it. Released through Handle, which
// aborts the connection and deletes it on a later turn of the loop (a
// coroutine may be resumed from inside one of its signals).
class TunnelSocket : public QObject
{
    Q_OBJECT

public:
    struct Release
    {
        void operator()(TunnelSocket *socket) const;
    };
    using Handle = std::unique_ptr<TunnelSocket, Release>;

    // Throws SpeedTestError: "connect to host:port failed: <reason>" or a
    // time-out when `limit` passes first.
    static QCoro::Task<Handle> connectTo(QString host, quint16 port, std::chrono::milliseconds limit);

    // Aborts every connection of the calling thread, which wakes every wait
    // on them, and fails every later connect there: how a run's thread is
    // wound down when its owner goes away.
    static void shutDownThisThread();

    ~TunnelSocket() override;

    ChunkReader &reader() { return *_reader; }

    // Queues bytes for sending. The bytes are shared, not copied.
    void write(const QByteArray &data);
    qint64 bytesQueued() const;
    // What the system has taken of it so far: only these bytes left.
    qint64 bytesSent() const { return _bytesSent; }
    bool isConnected() const;
    // Until everything queued has gone to the system. Throws SpeedTestError
    // on a connection error, or a time-out when nothing moves for `stallLimit`.
    QCoro::Task<void> flushed(std::chrono::milliseconds stallLimit);
    // Hands what it can to the system now; errors are ignored.
    void flushNow();
    // Lets the event loop run once (timers, the screen, socket notifiers).
    QCoro::Task<void> yieldToLoop();
    // Closes after what is queued has gone, waiting at most a few seconds;
    // errors are ignored.
    QCoro::Task<void> close();

private:
    TunnelSocket(QString host, quint16 port);

    QString _peer() const;
    bool _failed() const;

    QTcpSocket *_socket;
    ChunkReader *_reader = nullptr;
    QString _host;
    quint16 _port;
    qint64 _bytesSent = 0;
    Latch _activity;
    Latch _turn;
};
