/*
 * Picks the coarsest unit the elapsed seconds fill, then falls back to a calendar date.
 */
#include "util/relative_time.h"

namespace {

constexpr qint64 minute = 60;
constexpr qint64 hour = 60 * minute;
constexpr qint64 day = 24 * hour;
constexpr qint64 lastDayCounted = 29;

} // namespace

QString RelativeTime::describe(const QDateTime &at, const QDateTime &now)
{
    const qint64 seconds = at.secsTo(now);
    if (seconds < minute)
        return qtTrId("justNow");
    if (seconds < hour)
        return qtTrId("minutesAgo", int(seconds / minute));
    if (seconds < day)
        return qtTrId("hoursAgo", int(seconds / hour));
    const qint64 days = seconds / day;
    // Days are already cut to whole ones: 29 days and 23 hours still count as 29, and 30 full days
    // give the date.
    if (days <= lastDayCounted)
        return qtTrId("daysAgo", int(days));
    return at.toLocalTime().date().toString(QStringLiteral("yyyy-MM-dd"));
}
