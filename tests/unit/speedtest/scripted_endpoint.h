#pragma once

#include "support/fake_clock.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>
#include <optional>

// The far end of the speed test behind the scripted SOCKS server: answers a
// connection by the port the client asked for, as the script says, and moves
// the fake clock the way a real link's time would pass.
class ScriptedEndpoint : public QObject
{
    Q_OBJECT

public:
    enum class Download {
        closeAtOnce,     // ends the data right after the header
        chunksThenClose, // `chunkCount` chunks, one per loop turn, then the end
        silentThenClose, // nothing; `silentFor` passes on the clock, then the end
        streamForever,   // chunks until the client goes away
        silentForever,   // nothing, and never an end
    };

    struct Script
    {
        // Echo: probe i is answered after delays[i] ms on the clock (0 past
        // the list); the connection closes after `echoReplies` answers.
        QList<int> echoDelaysMs;
        std::optional<int> echoReplies;

        Download download = Download::closeAtOnce;
        int chunkCount = 0;
        qsizetype chunkBytes = 12'500;
        std::chrono::milliseconds chunkStep{100};
        std::chrono::milliseconds silentFor{8'000};

        // Upload: the clock moves `blockStep` per 64 KiB received until
        // `uploadBlocks` blocks have come; then the count goes back (unless
        // `sendCount` is false) and the clock stops.
        int uploadBlocks = 8;
        std::chrono::milliseconds blockStep{1'000};
        bool sendCount = true;
        std::optional<quint64> countOverride;
        // The endpoint goes away after this many blocks, and the clock
        // jumps past the phase's end.
        std::optional<int> closeUploadAfterBlocks;
    };

    // `clock` must outlive the endpoint.
    explicit ScriptedEndpoint(FakeClock &clock, QObject *parent = nullptr);

    Script script;

    // Takes over a connection whose CONNECT asked for `port`; bytes already
    // buffered on it are the start of the test's traffic.
    void serve(QTcpSocket *socket, quint16 port);

    QList<QByteArray> headers() const { return _headers; }
    qint64 uploadReceived() const { return _uploadReceived; }
    bool downloadClientLeft() const { return _downloadClientLeft; }

private:
    void _serveEcho(QTcpSocket *socket);
    void _serveDownload(QTcpSocket *socket);
    void _serveUpload(QTcpSocket *socket);
    bool _takeHeader(QTcpSocket *socket);
    void _sendChunks(QTcpSocket *socket, std::optional<int> count);
    void _close(QTcpSocket *socket);

    FakeClock &_clock;
    QList<QByteArray> _headers;
    qint64 _uploadReceived = 0;
    bool _downloadClientLeft = false;
};
