#pragma once

#include <QByteArray>
#include <QString>
#include <QTcpSocket>

#include <QCoroTask>

#include <chrono>
#include <functional>

// The client side of the engine's local SOCKS5 listener, written from the
// wire format up so that the test does not share code with what it tests.
// Every wait has a generous limit only so that a fault cannot hang the run.
class SocksTestClient
{
public:
    static constexpr std::chrono::seconds ioLimit{20};

    explicit SocksTestClient(QString listen);

    // The address part of a request: type byte, address, (no port).
    static QByteArray ipv4(const QString &address);
    static QByteArray ipv6(const QString &address);
    static QByteArray domain(const QByteArray &name);

    QCoro::Task<bool> open();
    // Greets without authentication and asks for a CONNECT; the reply code,
    // or -1 when the listener closed before replying.
    QCoro::Task<int> connectTo(QByteArray address, quint16 port);

    void send(const QByteArray &bytes);
    QCoro::Task<bool> flush();
    // Ends our sending side only; the peer's data still arrives.
    QCoro::Task<bool> halfClose();
    // Up to size bytes: fewer only when the connection ended or the limit passed.
    QCoro::Task<QByteArray> read(qint64 size);
    // The number of bytes that arrive until the peer closes (-1: it never did).
    QCoro::Task<qint64> countUntilClosed();
    bool isClosed() const;

private:
    QCoro::Task<bool> _waitUntil(std::function<bool()> done);

    QString _listen;
    QTcpSocket _socket;
};
