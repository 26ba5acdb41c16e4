#pragma once

#include <QByteArrayView>
#include <QObject>
#include <QString>

// The data of one connection as it arrives, handed out by ChunkReader once a
// phase wants the raw flow instead of exact reads. A chunk's view is valid
// only during the signal: the reader reuses its buffer for the next one.
class ChunkStream : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool isClosed() const { return _closed; }

    void deliver(QByteArrayView data);
    void close();
    void fail(const QString &error);

signals:
    void chunk(QByteArrayView data);
    // The data has ended (closed) or the connection failed; nothing follows.
    void ended();
    void failed(const QString &error);

private:
    bool _closed = false;
};
