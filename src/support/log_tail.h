#pragma once

#include <QString>

#include <optional>
#include <stdexcept>

// The end of the engine's log, read from the end of the file so that a log
// of any size opens at once: only the bytes of the wanted lines (at most
// maxBytes) are read and decoded. Blocking: run it off the UI thread.
class LogTail
{
public:
    // A log that exists but cannot be read, or is not UTF-8 text.
    class ReadError : public std::runtime_error
    {
    public:
        explicit ReadError(const QString &message)
            : std::runtime_error(message.toStdString())
        {
        }
        QString text() const { return QString::fromStdString(what()); }
    };

    // More than the last lines of any sane log; a log of endless lines is
    // cut here rather than read whole.
    static constexpr qint64 kMaxBytes = 2 * 1024 * 1024;

    // The last `lines` lines of the file, joined by "\n" (a final line break
    // ends the last line; "\r\n" counts as one break). Nothing when the file
    // does not exist; throws ReadError when it cannot be read or decoded.
    static std::optional<QString> read(const QString &path, int lines, qint64 maxBytes = kMaxBytes);
};
