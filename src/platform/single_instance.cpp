#include "platform/single_instance.h"

#include "util/log.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

namespace {

// A running client answers at once unless its start-up holds the loop; a
// longer silence means it hangs, and the new launch should not hang with it.
constexpr int kConnectLimitMs = 1000;
constexpr int kAnswerLimitMs = 5000;
// A peer that connects and says nothing is dropped after this long.
constexpr int kReadLimitMs = 5000;

const QByteArray kAnswer = QByteArrayLiteral("ok\n");

// One link a line, an empty line at the end. A link cannot hold a line
// break; one that does is no link the client reads, and is left out.
QByteArray encode(const QStringList &links)
{
    QByteArray message;
    for (const QString &link : links) {
        if (link.isEmpty() || link.contains(QLatin1Char('\n')) || link.contains(QLatin1Char('\r')))
            continue;
        message += link.toUtf8() + '\n';
    }
    return message + '\n';
}

// The links of a complete message; none while it is still incomplete.
std::optional<QStringList> decode(const QByteArray &buffer)
{
    if (buffer.startsWith('\n'))
        return QStringList{};
    const qsizetype end = buffer.indexOf("\n\n");
    if (end < 0)
        return std::nullopt;
    QStringList links;
    for (const QByteArray &line : buffer.left(end).split('\n'))
        links.append(QString::fromUtf8(line));
    return links;
}

bool isPeerAccepted(const QLocalSocket &socket, qint64 acceptedUser)
{
    const std::optional<qint64> user = LocalPeer::userOf(socket.socketDescriptor());
    return user && *user == acceptedUser;
}

} // namespace

SingleInstance::SingleInstance(Options options, QObject *parent)
    : QObject(parent)
    , _options(std::move(options))
{
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Start SingleInstance::start(const QStringList &links)
{
    const std::optional<qint64> owner = LocalPeer::ownerOf(_options.socketPath);
    if (owner && *owner != _options.acceptedUser) {
        Log::line(QStringLiteral("[korvex] the instance socket belongs to another user; running unlisted"));
        return Start::Alone;
    }
    switch (_handOver(links)) {
    case HandOver::Delivered:
        return Start::HandedOver;
    case HandOver::Refused:
        Log::line(QStringLiteral("[korvex] the running client did not take the hand-over; running unlisted"));
        return Start::Alone;
    case HandOver::NobodyListens:
        break;
    }
    return _listen() ? Start::First : Start::Alone;
}

SingleInstance::HandOver SingleInstance::_handOver(const QStringList &links) const
{
    QLocalSocket socket;
    socket.connectToServer(_options.socketPath);
    if (!socket.waitForConnected(kConnectLimitMs))
        return HandOver::NobodyListens;
    // The other end must be this user's own client, not whoever took the path.
    if (!isPeerAccepted(socket, _options.acceptedUser))
        return HandOver::Refused;
    socket.write(encode(links));
    QByteArray answer;
    while (answer.size() < kAnswer.size() && socket.waitForReadyRead(kAnswerLimitMs))
        answer += socket.readAll();
    return answer.startsWith(kAnswer) ? HandOver::Delivered : HandOver::Refused;
}

bool SingleInstance::_listen()
{
    _server = new QLocalServer(this);
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!_server->listen(_options.socketPath)) {
        // Nobody answered on it, so the socket is a crashed client's leftover;
        // only this user's own may be cleared.
        const std::optional<qint64> owner = LocalPeer::ownerOf(_options.socketPath);
        if (_server->serverError() != QAbstractSocket::AddressInUseError || owner != _options.acceptedUser
            || !QLocalServer::removeServer(_options.socketPath) || !_server->listen(_options.socketPath)) {
            Log::line(QStringLiteral("[korvex] could not listen for later launches: ") + _server->errorString());
            delete _server;
            _server = nullptr;
            return false;
        }
    }
    connect(_server, &QLocalServer::newConnection, this, &SingleInstance::_accept);
    return true;
}

void SingleInstance::_accept()
{
    while (QLocalSocket *socket = _server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!isPeerAccepted(*socket, _options.acceptedUser)) {
            Log::line(QStringLiteral("[korvex] refused a launch hand-over from another user"));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        QTimer::singleShot(kReadLimitMs, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { _read(socket); });
        _read(socket);
    }
}

void SingleInstance::_read(QLocalSocket *socket)
{
    QByteArray buffer = socket->property("received").toByteArray() + socket->readAll();
    if (buffer.size() > maxMessageBytes) {
        Log::line(QStringLiteral("[korvex] dropped an oversized launch hand-over"));
        socket->abort();
        return;
    }
    const std::optional<QStringList> links = decode(buffer);
    if (!links) {
        socket->setProperty("received", buffer);
        return;
    }
    socket->setProperty("received", QVariant());
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    socket->write(kAnswer);
    socket->disconnectFromServer();
    emit activated(*links);
}
