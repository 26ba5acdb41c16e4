#pragma once

#include <QByteArray>
#include <QString>

// Turns 16 bytes into the text of a version 4 UUID: the version and variant
// bits are set, the rest kept, written as lower-case 8-4-4-4-12 hex groups.
inline QString uuidV4Text(QByteArray bytes)
{
    bytes.resize(16);
    bytes[6] = char((quint8(bytes[6]) & 0x0F) | 0x40);
    bytes[8] = char((quint8(bytes[8]) & 0x3F) | 0x80);
    const QString hex = QString::fromLatin1(bytes.toHex());
    return hex.mid(0, 8) + QLatin1Char('-') + hex.mid(8, 4) + QLatin1Char('-') + hex.mid(12, 4)
           + QLatin1Char('-') + hex.mid(16, 4) + QLatin1Char('-') + hex.mid(20, 12);
}
