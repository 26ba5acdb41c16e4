#pragma once

#include "platform/local_peer.h"

#include <QObject>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// One client per user. The first launch listens on a local socket that only
// its user may open; a later launch hands it the links it was given (and the
// wish to be seen) and ends. Both ends check that the other runs as the same
// user before a link crosses.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Start {
        First,      // no other client runs: this one listens for later launches
        HandedOver, // a running client took the links; this process should end
        Alone,      // neither: the socket is not usable, so this client runs unlisted
    };
    Q_ENUM(Start)

    // The socket's path (or pipe name), and the user whose launches are
    // heard: the current user but for tests of a stranger's knock.
    struct Options
    {
        QString socketPath;
        qint64 acceptedUser = LocalPeer::currentUser();
    };

    explicit SingleInstance(Options options, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Runs before the event loop and may block for a moment: the running
    // client answers within the hand-over limit or is taken as gone.
    Start start(const QStringList &links);

    // The largest hand-over accepted; a longer one is dropped unread.
    static constexpr qsizetype maxMessageBytes = 64 * 1024;

signals:
    // A later launch asked for the window, with its links (maybe none).
    void activated(const QStringList &links);

private:
    enum class HandOver { Delivered, NobodyListens, Refused };
    HandOver _handOver(const QStringList &links) const;
    bool _listen();
    void _accept();
    void _read(QLocalSocket *socket);

    Options _options;
    QLocalServer *_server = nullptr;
};
