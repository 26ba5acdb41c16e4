/*
 * Scans text for one offence at a time and answers at the first hit, judging hex digits by ASCII
 * range alone.
 */
#include "util/link_text.h"

#include <algorithm>

namespace {

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

} // namespace

bool LinkText::hasStrayPercent(const QString &text)
{
    for (qsizetype i = text.indexOf(QLatin1Char('%')); i >= 0;
         i = text.indexOf(QLatin1Char('%'), i + 1)) {
        // The bounds test comes before at(): in "a%4" the sign sits at 1 and 1 + 2 >= 3 reports
        // it.
        if (i + 2 >= text.size() || !isHexDigit(text.at(i + 1)) || !isHexDigit(text.at(i + 2)))
            return true;
    }
    return false;
}

bool LinkText::hasControlCharacter(const QString &value)
{
    return std::any_of(value.cbegin(), value.cend(),
                       [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}
