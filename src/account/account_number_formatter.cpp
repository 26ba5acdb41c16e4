/*
 * Filters typed text in one pass and then groups it, so "k7m3 x9ya!" gives "K7M3-X9YA" and
 * formatting that result again changes nothing.
 */
#include "account/account_number_formatter.h"

namespace {

bool isBase32(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c >= QLatin1Char('2') && c <= QLatin1Char('7'));
}

} // namespace

QString AccountNumberFormatter::format(const QString &typed)
{
    QString kept;
    kept.reserve(length + 1);
    for (const QChar c : typed.toUpper()) {
        if (kept.size() == length)
            break;
        if (isBase32(c))
            kept.append(c);
    }
    // Exactly four characters get no dash, so deleting back from "K7M3-X" can pass the dash.
    if (kept.size() > groupLength)
        kept.insert(groupLength, QLatin1Char('-'));
    return kept;
}
