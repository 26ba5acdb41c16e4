#include "support/log_tail.h"

#include <QByteArrayList>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

constexpr qint64 blockSize = 64 * 1024;

// Reads backwards block by block until the tail holds more line breaks than
// wanted lines, or the start of the file, or the byte limit.
QByteArray readTailBytes(QFile &file, int lines, qint64 maxBytes, bool *fromStart)
{
    const qint64 size = file.size();
    qint64 start = size;
    QByteArray tail;
    while (start > 0 && size - start < maxBytes && tail.count('\n') <= lines) {
        const qint64 step = std::min({blockSize, start, maxBytes - (size - start)});
        start -= step;
        if (!file.seek(start))
            throw LogTail::ReadError(file.errorString());
        const QByteArray block = file.read(step);
        if (block.size() != step)
            throw LogTail::ReadError(file.errorString().isEmpty() ? QStringLiteral("short read") : file.errorString());
        tail.prepend(block);
    }
    *fromStart = start == 0;
    return tail;
}

QString decode(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw LogTail::ReadError(QStringLiteral("the log is not valid UTF-8 text"));
    return text;
}

} // namespace

std::optional<QString> LogTail::read(const QString &path, int lines, qint64 maxBytes)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReadError(file.errorString());
    bool fromStart = false;
    QByteArray tail = readTailBytes(file, lines, maxBytes, &fromStart);
    if (!fromStart) {
        // The first bytes belong to a line that began before the tail; with
        // no break at all, at least start on a whole character.
        const qsizetype lineBreak = tail.indexOf('\n');
        if (lineBreak >= 0) {
            tail.remove(0, lineBreak + 1);
        } else {
            qsizetype lead = 0;
            while (lead < tail.size() && (static_cast<unsigned char>(tail[lead]) & 0xC0) == 0x80)
                ++lead;
            tail.remove(0, lead);
        }
    }
    if (tail.endsWith('\n'))
        tail.chop(1);
    if (tail.isEmpty())
        return QString();
    QByteArrayList pieces = tail.split('\n');
    if (pieces.size() > lines)
        pieces = pieces.mid(pieces.size() - lines);
    QStringList decoded;
    decoded.reserve(pieces.size());
    for (QByteArray &piece : pieces) {
        if (piece.endsWith('\r'))
            piece.chop(1);
        decoded.append(decode(piece));
    }
    return decoded.join(QLatin1Char('\n'));
}
