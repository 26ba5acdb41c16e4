/*
 * Turns version text into three numbers and orders two versions by the first part that differs.
 */
#include "update/version_order.h"

#include <QStringList>

std::array<qint64, 3> VersionOrder::parts(const QString &version)
{
    QString text = version.trimmed();
    const qsizetype build = text.indexOf(QLatin1Char('+'));
    // 1.2.3-beta+5 loses +5 here and -beta below, leaving 1.2.3 to split.
    if (build >= 0)
        text.truncate(build);
    const qsizetype preRelease = text.indexOf(QLatin1Char('-'));
    if (preRelease >= 0)
        text.truncate(preRelease);
    const QStringList pieces = text.split(QLatin1Char('.'));
    std::array<qint64, 3> result{0, 0, 0};
    for (qsizetype i = 0; i < 3 && i < pieces.size(); ++i) {
        bool ok = false;
        // The conversion fails on empty, non-numeric or overflowing pieces, which then count as 0.
        const qint64 value = pieces[i].trimmed().toLongLong(&ok, 10);
        result[static_cast<size_t>(i)] = ok ? value : 0;
    }
    return result;
}

qint64 VersionOrder::compare(const QString &a, const QString &b)
{
    const std::array<qint64, 3> left = parts(a);
    const std::array<qint64, 3> right = parts(b);
    for (size_t i = 0; i < left.size(); ++i) {
        // 1.2.10 against 1.2.3 differs at the last part and gives 7.
        if (left[i] != right[i])
            return left[i] - right[i];
    }
    return 0;
}
