/*
 * Turns elapsed seconds and byte counts into fixed-pattern text, with integer division for the
 * clock and steps of 1024 for the amounts.
 */
#include "util/session_format.h"

namespace {

constexpr qint64 kKiB = 1024;
constexpr qint64 kMiB = 1024 * kKiB;
constexpr qint64 kGiB = 1024 * kMiB;

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString SessionFormat::fmtUptime(const QDateTime &since, const QDateTime &now)
{
    if (!since.isValid())
        return QStringLiteral("--:--:--");
    const qint64 seconds = qMax<qint64>(0, since.secsTo(now));
    // 3725 seconds give 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, so "01:02:05".
    return twoDigits(seconds / 3600) + u':' + twoDigits(seconds / 60 % 60) + u':' + twoDigits(seconds % 60);
}

QString SessionFormat::fmtBytes(qint64 n)
{
    if (n < kKiB)
        return QString::number(n) + QStringLiteral(" B");
    if (n < kMiB)
        return QString::number(double(n) / kKiB, 'f', 1) + QStringLiteral(" KB");
    if (n >= kGiB)
        return QString::number(double(n) / kGiB, 'f', 2) + QStringLiteral(" GB");
    return QString::number(double(n) / kMiB, 'f', 1) + QStringLiteral(" MB");
}
