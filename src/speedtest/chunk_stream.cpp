/*
 * Passes chunk lengths on as signals until the first close() or fail(), after which it emits
 * nothing more.
 */
#include "speedtest/chunk_stream.h"

void ChunkStream::deliver(qint64 length)
{
    if (!_closed && length > 0)
        emit chunk(length);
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
