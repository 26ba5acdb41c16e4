/*
 * Acts as a SOCKS5 proxy on a loopback port picked by the system. An accepted socket buffers until
 * the three-byte greeting is whole, then until the ten-byte CONNECT is; both are recorded and
 * answered as scripted. The full success reply leads on to onConnected, any other outcome closes
 * the connection.
 */
#include "scripted_socks_server.h"

#include <QTcpSocket>

namespace {

constexpr qsizetype kGreetingBytes = 3;
constexpr qsizetype kRequestBytes = 10;

} // namespace

ScriptedSocksServer::ScriptedSocksServer(QObject *parent)
    : QObject(parent)
{
    connect(&_server, &QTcpServer::newConnection, this, &ScriptedSocksServer::_accept);
    _server.listen(QHostAddress::LocalHost, 0);
}

QString ScriptedSocksServer::listen() const
{
    return QStringLiteral("127.0.0.1:%1").arg(_server.serverPort());
}

void ScriptedSocksServer::_accept()
{
    while (QTcpSocket *socket = _server.nextPendingConnection()) {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QIODevice::readyRead, this, [this, socket] { _handshake(socket); });
    }
}

void ScriptedSocksServer::_handshake(QTcpSocket *socket)
{
    if (!socket->isOpen())
        return;
    const bool greeted = socket->property("greeted").toBool();
    if (!greeted) {
        if (socket->bytesAvailable() < kGreetingBytes)
            return;
        _greetings.append(socket->read(kGreetingBytes));
        socket->setProperty("greeted", true);
        socket->write(greetingReply);
    }
    if (socket->bytesAvailable() < kRequestBytes)
        return;
    const QByteArray request = socket->read(kRequestBytes);
    _requests.append(request);
    // The bytes that follow belong to the new owner; with this handler still attached, ten bytes
    // of payload would be taken for another CONNECT.
    disconnect(socket, &QIODevice::readyRead, this, nullptr);
    if (!connectReply || *connectReply != success()) {
        if (connectReply)
            socket->write(*connectReply);
        socket->disconnectFromHost();
        return;
    }
    socket->write(*connectReply);
    // The port is big-endian; going through quint8 keeps a byte above 0x7F from being
    // sign-extended.
    const quint16 port = quint16((quint8(request[8]) << 8) | quint8(request[9]));
    if (onConnected)
        onConnected(socket, port);
}
