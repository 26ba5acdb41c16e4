/*
 * Accepts TCP connections and writes each one's incoming bytes straight back to it.
 */
#include "echo_server.h"

#include <QTcpSocket>

EchoServer::EchoServer(const QHostAddress &address, QObject *parent)
    : QObject(parent)
{
    connect(&_server, &QTcpServer::newConnection, this, &EchoServer::_accept);
    _server.listen(address);
}

void EchoServer::_accept()
{
    // One newConnection signal can cover several pending sockets, so the queue is drained.
    while (QTcpSocket *socket = _server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->write(socket->readAll()); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}
