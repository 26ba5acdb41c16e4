#include "speedtest/tunnel_socket.h"

#include "speedtest/chunk_reader.h"
#include "async/deadline.h"
#include "speedtest/speed_test_error.h"

#include <QTcpSocket>

namespace {

using namespace std::chrono_literals;

// Closing waits for queued data to leave, but never holds a run for long.
constexpr auto kCloseLimit = 3s;

// The connections alive on each thread, and whether it has been shut down.
thread_local QList<TunnelSocket *> liveSockets;
thread_local bool shutDown = false;

} // namespace

void TunnelSocket::Release::operator()(TunnelSocket *socket) const
{
    socket->_socket->abort();
    socket->deleteLater();
}

TunnelSocket::TunnelSocket(QString host, quint16 port)
    : _socket(new QTcpSocket(this))
    , _host(std::move(host))
    , _port(port)
{
    connect(_socket, &QAbstractSocket::connected, &_activity, &Latch::release);
    connect(_socket, &QAbstractSocket::bytesWritten, this, [this](qint64 sent) { _bytesSent += sent; });
    connect(_socket, &QAbstractSocket::bytesWritten, &_activity, &Latch::release);
    connect(_socket, &QAbstractSocket::errorOccurred, &_activity, &Latch::release);
    connect(_socket, &QAbstractSocket::disconnected, &_activity, &Latch::release);
    // An abort while connecting emits nothing else.
    connect(_socket, &QAbstractSocket::stateChanged, &_activity, &Latch::release);
    liveSockets.append(this);
}

TunnelSocket::~TunnelSocket()
{
    liveSockets.removeOne(this);
}

void TunnelSocket::shutDownThisThread()
{
    shutDown = true;
    // A copy: aborting runs the connections' handlers, which may end waits.
    const QList<TunnelSocket *> sockets = liveSockets;
    for (TunnelSocket *socket : sockets)
        socket->_socket->abort();
}

QCoro::Task<TunnelSocket::Handle> TunnelSocket::connectTo(QString host, quint16 port,
                                                        std::chrono::milliseconds limit)
{
    // A run cut short would otherwise go on to its next phase.
    if (shutDown)
        throw SpeedTestError(QStringLiteral("the speed test was stopped"));
    Handle self(new TunnelSocket(std::move(host), port));
    const Deadline deadline(limit);
    self->_socket->connectToHost(self->_host, port);
    while (self->_socket->state() != QAbstractSocket::ConnectedState) {
        if (self->_failed() || self->_socket->state() == QAbstractSocket::UnconnectedState)
            throw SpeedTestError(QStringLiteral("connect to %1 failed: %2")
                                     .arg(self->_peer(), self->_socket->errorString()));
        const bool moved = co_await self->_activity.wait(deadline.remaining());
        if (!moved)
            throw SpeedTestError::timeout(QStringLiteral("connect to ") + self->_peer(), limit);
    }
    // Small frames (the header, the latency probes) go out at once: waiting
    // to coalesce them would be measured as latency.
    self->_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    self->_reader = new ChunkReader(*self->_socket, self.get());
    co_return self;
}

void TunnelSocket::write(const QByteArray &data)
{
    _socket->write(data);
}

qint64 TunnelSocket::bytesQueued() const
{
    return _socket->bytesToWrite();
}

QCoro::Task<void> TunnelSocket::flushed(std::chrono::milliseconds stallLimit)
{
    while (_socket->bytesToWrite() > 0) {
        if (_failed() || _socket->state() != QAbstractSocket::ConnectedState)
            throw SpeedTestError(QStringLiteral("sending to %1 failed: %2")
                                     .arg(_peer(), _socket->errorString()));
        const bool moved = co_await _activity.wait(stallLimit);
        if (!moved)
            throw SpeedTestError::timeout(QStringLiteral("sending to ") + _peer(), stallLimit);
    }
}

bool TunnelSocket::isConnected() const
{
    return _socket->state() == QAbstractSocket::ConnectedState;
}

void TunnelSocket::flushNow()
{
    _socket->flush();
}

QCoro::Task<void> TunnelSocket::yieldToLoop()
{
    // A wait with no time to run resumes on the loop's next pass, after the
    // socket notifiers, timers and the screen have had theirs.
    co_await _turn.wait(0ms);
}

QCoro::Task<void> TunnelSocket::close()
{
    const Deadline deadline(kCloseLimit);
    _socket->disconnectFromHost();
    while (_socket->state() != QAbstractSocket::UnconnectedState) {
        const bool moved = co_await _activity.wait(deadline.remaining());
        if (!moved)
            break;
    }
    _socket->abort();
}

QString TunnelSocket::_peer() const
{
    return _host + QLatin1Char(':') + QString::number(_port);
}

bool TunnelSocket::_failed() const
{
    return _socket->error() != QAbstractSocket::UnknownSocketError
           && _socket->error() != QAbstractSocket::RemoteHostClosedError;
}
