#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>

#include <functional>
#include <optional>

class QTcpSocket;

// A SOCKS5 listener that answers as scripted and records what the client
// sent. After a successful CONNECT it hands the connection to `onConnected`
// with the requested port.
class ScriptedSocksServer : public QObject
{
    Q_OBJECT

public:
    static QByteArray success() { return QByteArray("\x05\x00\x00\x01\x00\x00\x00\x00\x00\x00", 10); }

    explicit ScriptedSocksServer(QObject *parent = nullptr);

    // The answer to the greeting.
    QByteArray greetingReply = QByteArray("\x05\x00", 2);
    // The answer to CONNECT; the connection closes after it unless it is the
    // full success reply. Nothing: close without answering.
    std::optional<QByteArray> connectReply = success();
    std::function<void(QTcpSocket *, quint16 port)> onConnected;

    QString listen() const;
    QList<QByteArray> greetings() const { return _greetings; }
    QList<QByteArray> requests() const { return _requests; }

private:
    void _accept();
    void _handshake(QTcpSocket *socket);

    QTcpServer _server;
    QList<QByteArray> _greetings;
    QList<QByteArray> _requests;
};
