#include "speedtest/chunk_stream.h"

void ChunkStream::deliver(QByteArrayView data)
{
    if (!_closed && !data.isEmpty())
        emit chunk(data);
}

void ChunkStream::close()
{
    if (_closed)
        return;
    _closed = true;
    emit ended();
}

void ChunkStream::fail(const QString &error)
{
    if (_closed)
        return;
    _closed = true;
    emit failed(error);
}
