#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

// Reads the QR codes in a still picture: a camera frame, an image from the
// clipboard, a screenshot file. It holds no state and touches nothing
// shared, so callers run it on a worker: a large screenshot takes long
// enough to stall the window.
class QrImageDecoder
{
public:
    // The text of every QR code found, in the order the reader met them;
    // empty when there is none. Codes drawn light on dark (a screenshot of a
    // dark theme) are read too.
    static QStringList decode(const QImage &image);

    // The same for an image file; none when the file is missing or is not
    // an image this host can read.
    static std::optional<QStringList> decodeFile(const QString &path);
};
