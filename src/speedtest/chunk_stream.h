#pragma once

#include <QObject>
#include <QString>

// The data of one connection as it arrives, handed out by ChunkReader once a
// phase wants the raw flow instead of exact reads. A chunk is told by its
// length alone: the only phase that streams counts the bytes and never reads
// them, and copying gigabits a second out of the socket's buffer just to
// drop them was a second copy of every byte on the download's busiest thread.
class ChunkStream : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool isClosed() const { return _closed; }

    void deliver(qint64 length);
    void close();
    void fail(const QString &error);

signals:
    void chunk(qint64 length);
    // The data has ended (closed) or the connection failed; nothing follows.
    void ended();
    void failed(const QString &error);

private:
    bool _closed = false;
};
