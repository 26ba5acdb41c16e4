/*
 * Plays the servers behind the proxy: echo, download and upload, chosen by the requested port.
 * Each handler first lets _takeHeader consume the four-byte header, then reads or writes payload
 * as `script` says and advances the shared fake clock by the time that traffic should have cost.
 * Handlers run from readyRead and once by hand, since bytes buffered before the connection was
 * handed over raise no new signal. Per-connection state lives in socket properties and in counters
 * shared with the lambdas.
 */
#include "scripted_endpoint.h"

#include <QPointer>
#include <QtEndian>

#include <memory>

namespace {

constexpr qsizetype kHeaderBytes = 4;
constexpr qsizetype kProbeBytes = 8;
constexpr qint64 kBlockBytes = 64 * 1024;
constexpr auto kFirstChunkPause = std::chrono::milliseconds(20);

} // namespace

ScriptedEndpoint::ScriptedEndpoint(FakeClock &clock, QObject *parent)
    : QObject(parent)
    , _clock(clock)
{
}

void ScriptedEndpoint::serve(QTcpSocket *socket, quint16 port)
{
    switch (port) {
    case 1:
        _serveDownload(socket);
        break;
    case 2:
        _serveUpload(socket);
        break;
    default:
        _serveEcho(socket);
        break;
    }
}

// Returns true once the header is off the stream, now or on an earlier call; the socket property
// keeps a later readyRead from eating four bytes of payload. With fewer than four bytes buffered
// it reads nothing, so the next signal tries again.
bool ScriptedEndpoint::_takeHeader(QTcpSocket *socket)
{
    if (socket->property("header").toBool())
        return true;
    if (socket->bytesAvailable() < kHeaderBytes)
        return false;
    _headers.append(socket->read(kHeaderBytes));
    socket->setProperty("header", true);
    return true;
}

void ScriptedEndpoint::_serveEcho(QTcpSocket *socket)
{
    auto answered = std::make_shared<int>(0);
    const auto onData = [this, socket, answered] {
        if (!_takeHeader(socket))
            return;
        while (socket->bytesAvailable() >= kProbeBytes) {
            const QByteArray probe = socket->read(kProbeBytes);
            const int delay = *answered < script.echoDelaysMs.size() ? script.echoDelaysMs[*answered] : 0;
            _clock.advance(std::chrono::milliseconds(delay));
            socket->write(probe);
            ++*answered;
            if (script.echoReplies && *answered >= *script.echoReplies) {
                socket->disconnectFromHost();
                return;
            }
        }
    };
    connect(socket, &QIODevice::readyRead, this, onData);
    onData();
}

void ScriptedEndpoint::_serveDownload(QTcpSocket *socket)
{
    connect(socket, &QAbstractSocket::disconnected, this, [this, socket] {
        // An end that _close began is marked beforehand, so what counts here is the client leaving
        // first.
        if (!socket->property("closedHere").toBool())
            _downloadClientLeft = true;
    });
    const auto start = [this, socket] {
        if (!_takeHeader(socket))
            return;
        disconnect(socket, &QIODevice::readyRead, this, nullptr);
        switch (script.download) {
        case Download::closeAtOnce:
            _close(socket);
            break;
        case Download::chunksThenClose:
            _sendChunks(socket, script.chunkCount);
            break;
        case Download::silentThenClose:
            _clock.advance(script.silentFor);
            _close(socket);
            break;
        case Download::streamForever:
            _sendChunks(socket, std::nullopt);
            break;
        case Download::silentForever:
            break;
        }
    };
    connect(socket, &QIODevice::readyRead, this, start);
    start();
}

void ScriptedEndpoint::_sendChunks(QTcpSocket *socket, std::optional<int> count)
{
    auto *timer = new QTimer(socket);
    auto sent = std::make_shared<int>(0);
    const QByteArray chunk(script.chunkBytes, 'd');
    connect(timer, &QTimer::timeout, socket, [this, socket, timer, sent, count, chunk] {
        if (socket->state() != QAbstractSocket::ConnectedState) {
            timer->stop();
            return;
        }
        // Checked before sending, so the end comes one tick after the last chunk: with a count of
        // 30, ticks 1 to 30 send and tick 31 closes. No count means no end from this side.
        if (count && *sent >= *count) {
            timer->stop();
            _close(socket);
            return;
        }
        // Time moves before the bytes go out, so whoever receives the chunk already sees its cost:
        // 12,500 bytes per 100 ms is 1 Mbit/s.
        _clock.advance(script.chunkStep);
        socket->write(chunk);
        ++*sent;
    });
    // The client takes its start time once its header has gone out; nothing
    // tells this side when that was, so the data follows after a pause that
    // is long beside one turn of the loop.
    QTimer::singleShot(kFirstChunkPause, timer, [timer] { timer->start(0); });
}

void ScriptedEndpoint::_close(QTcpSocket *socket)
{
    socket->setProperty("closedHere", true);
    socket->disconnectFromHost();
}

void ScriptedEndpoint::_serveUpload(QTcpSocket *socket)
{
    auto counted = std::make_shared<qint64>(0);
    const auto onData = [this, socket, counted] {
        if (!_takeHeader(socket))
            return;
        const qint64 arrived = socket->skip(socket->bytesAvailable());
        _uploadReceived += arrived;
        // A negative count marks the phase as over; later bytes still add to the received total.
        if (*counted < 0)
            return; // the count has gone: the clock stands still
        const qint64 blocksBefore = *counted / kBlockBytes;
        *counted += arrived;
        // Only whole blocks move the clock. With 100,000 bytes counted one block is complete;
        // 40,000 more make 140,000, which is two blocks, so one further step passes. The cap keeps
        // a large last read from going beyond the scripted blocks.
        const qint64 blocksNow = std::min<qint64>(*counted / kBlockBytes, script.uploadBlocks);
        _clock.advance(script.blockStep * (blocksNow - blocksBefore));
        if (script.closeUploadAfterBlocks && blocksNow >= *script.closeUploadAfterBlocks) {
            *counted = -1;
            _clock.advance(std::chrono::seconds(10));
            socket->abort();
            return;
        }
        if (blocksNow < script.uploadBlocks)
            return;
        const quint64 count = script.countOverride.value_or(quint64(script.uploadBlocks) * kBlockBytes);
        *counted = -1;
        if (!script.sendCount)
            return;
        QByteArray answer(8, '\0');
        qToBigEndian<quint64>(count, answer.data());
        socket->write(answer);
    };
    connect(socket, &QIODevice::readyRead, this, onData);
    onData();
}
