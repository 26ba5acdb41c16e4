#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// ISO-8601 date-time text as servers write it: a date, optionally followed
// by "T" (or a space) and a time with optional seconds and any number of
// fraction digits, then optionally "Z" or an offset (+HH:MM, +HHMM, +HH).
// Text without a zone is local time; a date alone is local midnight.
// Fractions beyond milliseconds are truncated: QDateTime holds no more.
class IsoDateTime
{
public:
    // Nothing when the text is not such a date-time or names an impossible
    // one (month 13, 25 o'clock, February 30).
    static std::optional<QDateTime> parse(const QString &text);

    // As parse, but an unusable text raises FormatError naming `what`.
    static QDateTime parseStrictly(const QString &text, const char *what);
};
