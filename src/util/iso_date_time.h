#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// ISO-8601 date-time text as servers write it: a date, optionally followed
// by "T" (or a space) and a time with optional seconds and any number of
// fraction digits, then optionally "Z" or an offset (+HH:MM, +HHMM, +HH).
// Text without a zone is read in the zone the caller names: local time for
// what this client wrote itself, UTC for the account server, whose times are
// all UTC. A date alone is midnight in that zone.
// Fractions beyond milliseconds are truncated: QDateTime holds no more.
class IsoDateTime
{
public:
    enum class Zoneless { LocalTime, Utc };

    // Nothing when the text is not such a date-time or names an impossible
    // one (month 13, 25 o'clock, February 30, or a local time that the
    // clocks skip when they go forward).
    static std::optional<QDateTime> parse(const QString &text,
                                          Zoneless zoneless = Zoneless::LocalTime);

    // As parse, but an unusable text raises FormatError naming `what`.
    static QDateTime parseStrictly(const QString &text, const char *what,
                                   Zoneless zoneless = Zoneless::LocalTime);
};
