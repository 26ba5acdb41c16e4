#pragma once

#include <QString>

// Traffic amounts on the usage screen: three significant figures at most,
// binary units up to terabytes. The point is always ".".
class ByteFormat
{
public:
    // "0 B" below one byte; then 2 decimals under 10, 1 under 100, none
    // from there: "50.0 B", "1.50 KB", "10.0 MB", "5120 TB".
    static QString formatBytes(qint64 n);
};
