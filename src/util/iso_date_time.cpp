/*
 * Reads ISO-8601 text into a QDateTime in three steps: a pattern splits it into fields, QDate and
 * QTime check their ranges, and inZone attaches the stated zone or the caller's default. parse
 * answers nothing when a step fails, and parseStrictly turns that into a FormatError.
 */
#include "util/iso_date_time.h"

#include "util/format_error.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace {

const QRegularExpression &pattern()
{
    // Groups 1 to 3 are the date, 4 to 6 the time, 7 the fraction and 8 the zone. The zone sits
    // inside the optional time group, so a date alone cannot carry one.
    static const QRegularExpression re(QStringLiteral(
        R"(^([+-]?\d{4,6})-(\d{2})-(\d{2}))"
        R"((?:[Tt ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d+))?)?)"
        R"(\s?([Zz]|[+-]\d{2}(?::?\d{2})?)?)?$)"));
    return re;
}

std::optional<int> zoneOffsetSeconds(const QString &zone)
{
    const int sign = zone.startsWith(QLatin1Char('-')) ? -1 : 1;
    QString digits = zone.mid(1);
    // -05:30 becomes 0530, hence 5 hours and 30 minutes, and returns -19800.
    digits.remove(QLatin1Char(':'));
    const int hours = digits.left(2).toInt();
    const int minutes = digits.size() > 2 ? digits.mid(2).toInt() : 0;
    if (hours > 23 || minutes > 59)
        return std::nullopt;
    return sign * (hours * 3600 + minutes * 60);
}

int millisecondsOf(const QString &fraction)
{
    // Pads, then cuts to three digits: 5 gives 500 and 123456 gives 123.
    return fraction.isEmpty() ? 0 : (fraction + QStringLiteral("00")).left(3).toInt();
}

std::optional<QDateTime> inZone(const QDate &date, const QTime &time, const QString &zone,
                                IsoDateTime::Zoneless zoneless)
{
    if (zone.isEmpty())
        return QDateTime(date, time, zoneless == IsoDateTime::Zoneless::Utc ? Qt::UTC : Qt::LocalTime);
    if (zone.compare(QLatin1String("z"), Qt::CaseInsensitive) == 0)
        return QDateTime(date, time, Qt::UTC);
    const std::optional<int> offset = zoneOffsetSeconds(zone);
    if (!offset)
        return std::nullopt;
    return QDateTime(date, time, Qt::OffsetFromUTC, *offset);
}

} // namespace

std::optional<QDateTime> IsoDateTime::parse(const QString &text, Zoneless zoneless)
{
    const QRegularExpressionMatch m = pattern().match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // Groups that took no part in the match are empty and convert to 0, so a date alone becomes
    // midnight and 10:15 gets zero seconds.
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(),
                     millisecondsOf(m.captured(7)));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const std::optional<QDateTime> stated = inZone(date, time, m.captured(8), zoneless);
    // Date and time can each be valid while their combination is not: a
    // local time in the hour the clocks skip in spring.
    if (!stated || !stated->isValid())
        return std::nullopt;
    return stated;
}

QDateTime IsoDateTime::parseStrictly(const QString &text, const char *what, Zoneless zoneless)
{
    std::optional<QDateTime> parsed = parse(text, zoneless);
    if (!parsed)
        throw FormatError(QStringLiteral("\"%1\" is not an ISO-8601 date-time").arg(QLatin1String(what)));
    return *parsed;
}
