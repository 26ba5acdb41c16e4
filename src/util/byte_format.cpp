/*
 * Scales a byte count by 1024 and prints it with decimals chosen by its size.
 */
#include "util/byte_format.h"

#include <array>

QString ByteFormat::formatBytes(qint64 n)
{
    if (n < 1)
        return QStringLiteral("0 B");
    static constexpr std::array<const char *, 5> units{"B", "KB", "MB", "GB", "TB"};
    double value = double(n);
    std::size_t unit = 0;
    // 1536 divides once and prints as 1.50 KB; at TB the division stops, however large the value.
    while (value >= 1024 && unit < units.size() - 1) {
        value /= 1024;
        ++unit;
    }
    const int decimals = value >= 100 ? 0 : value >= 10 ? 1 : 2;
    return QStringLiteral("%1 %2").arg(QString::number(value, 'f', decimals),
                                       QLatin1String(units[unit]));
}
