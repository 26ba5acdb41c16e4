/*
 * Plays a SOCKS5 client over one QTcpSocket, building and parsing the bytes by hand. connectTo()
 * opens the connection, greets, sends the request and consumes the whole reply; the other calls
 * then work on the tunnelled stream. The waiting methods are coroutines that poll the socket
 * through _waitUntil(), which gives up after ioLimit. They share one read buffer, so bytes taken
 * by one reader are gone for the next.
 */
#include "socks_test_client.h"

#include <QCoroTimer>
#include <QDeadlineTimer>
#include <QHostAddress>

#include <sys/socket.h>

namespace {

using namespace std::chrono_literals;

constexpr auto kPollStep = 5ms;

// High byte first, as the protocol sends ports: 443 is 0x01bb and becomes the bytes 01 bb.
QByteArray portBytes(quint16 port)
{
    QByteArray bytes;
    bytes.append(char(port >> 8));
    bytes.append(char(port & 0xff));
    return bytes;
}

} // namespace

SocksTestClient::SocksTestClient(QString listen)
    : _listen(std::move(listen))
{
}

QByteArray SocksTestClient::ipv4(const QString &address)
{
    const quint32 value = QHostAddress(address).toIPv4Address();
    QByteArray bytes(1, char(1));
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((value >> shift) & 0xff));
    return bytes;
}

QByteArray SocksTestClient::ipv6(const QString &address)
{
    const Q_IPV6ADDR value = QHostAddress(address).toIPv6Address();
    return QByteArray(1, char(4)) + QByteArray(reinterpret_cast<const char *>(value.c), 16);
}

QByteArray SocksTestClient::domain(const QByteArray &name)
{
    return QByteArray(1, char(3)) + char(name.size()) + name;
}

QCoro::Task<bool> SocksTestClient::open()
{
    const int colon = _listen.lastIndexOf(QLatin1Char(':'));
    _socket.connectToHost(_listen.left(colon), quint16(_listen.mid(colon + 1).toUInt()));
    // A refused connection falls back to UnconnectedState, so the wait ends there too instead of
    // lasting until the limit.
    co_await _waitUntil([this] {
        return _socket.state() == QAbstractSocket::ConnectedState
               || _socket.state() == QAbstractSocket::UnconnectedState;
    });
    co_return _socket.state() == QAbstractSocket::ConnectedState;
}

QCoro::Task<int> SocksTestClient::connectTo(QByteArray address, quint16 port)
{
    const bool opened = co_await open();
    if (!opened)
        co_return -1;
    send(QByteArray::fromHex("050100"));
    const QByteArray method = co_await read(2);
    if (method != QByteArray::fromHex("0500"))
        co_return -1;
    send(QByteArray::fromHex("050100") + address + portBytes(port));

    const QByteArray head = co_await read(4);
    if (head.size() < 4)
        co_return -1;
    // Starts with the two port bytes; the address length comes on top, so an IPv4 reply leaves 4 +
    // 2 = 6 bytes to read.
    qint64 rest = 2;
    switch (head[3]) {
    case 1:
        rest += 4;
        break;
    case 4:
        rest += 16;
        break;
    default: {
        const QByteArray length = co_await read(1);
        rest += length.isEmpty() ? 0 : quint8(length[0]);
        break;
    }
    }
    // Taken off the stream even though unused, or the next read() would return it as tunnelled
    // data.
    const QByteArray bound = co_await read(rest);
    if (bound.size() < rest)
        co_return -1;
    // Unsigned, so that a code of 0xff gives 255 and not the -1 kept for failures.
    co_return quint8(head[1]);
}

void SocksTestClient::send(const QByteArray &bytes)
{
    _socket.write(bytes);
}

QCoro::Task<bool> SocksTestClient::flush()
{
    co_await _waitUntil([this] { return _socket.bytesToWrite() == 0 || isClosed(); });
    co_return _socket.bytesToWrite() == 0;
}

QCoro::Task<bool> SocksTestClient::halfClose()
{
    const bool flushed = co_await flush();
    if (!flushed)
        co_return false;
    // Qt buffers writes itself, hence the flush first: once the descriptor is shut for writing,
    // bytes still in that buffer could no longer go out.
    co_return ::shutdown(int(_socket.socketDescriptor()), SHUT_WR) == 0;
}

QCoro::Task<QByteArray> SocksTestClient::read(qint64 size)
{
    co_await _waitUntil([this, size] { return _socket.bytesAvailable() >= size || isClosed(); });
    co_return _socket.read(size);
}

QCoro::Task<qint64> SocksTestClient::countUntilClosed()
{
    qint64 total = 0;
    const bool closed = co_await _waitUntil([this, &total] {
        total += _socket.readAll().size();
        return isClosed();
    });
    total += _socket.readAll().size();
    co_return closed ? total : -1;
}

bool SocksTestClient::isClosed() const
{
    return _socket.state() == QAbstractSocket::UnconnectedState;
}

QCoro::Task<bool> SocksTestClient::_waitUntil(std::function<bool()> done)
{
    const QDeadlineTimer deadline(ioLimit);
    while (!done()) {
        if (deadline.hasExpired())
            co_return false;
        // Sleeping in a coroutine hands control to the event loop, which is what moves the
        // socket's state and data on.
        co_await QCoro::sleepFor(kPollStep);
    }
    co_return true;
}
