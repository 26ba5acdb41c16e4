#pragma once

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

// A remote end for relayed connections: sends back whatever arrives, and
// closes once the peer has closed its sending side.
class EchoServer : public QObject
{
    Q_OBJECT

public:
    explicit EchoServer(const QHostAddress &address = QHostAddress::Any, QObject *parent = nullptr);

    bool isListening() const { return _server.isListening(); }
    quint16 port() const { return _server.serverPort(); }

private:
    void _accept();

    QTcpServer _server;
};
