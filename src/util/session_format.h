#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

// The connect page's figures: the connection's uptime and traffic amounts.
// Written here rather than in the page so the rules (hours past 99, the unit
// boundaries) are unit-tested; the page asks through the QML singleton.
class SessionFormat : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // "--:--:--" when `since` is invalid (not connected); otherwise hours,
    // minutes and seconds since then, two digits at least, hours unbounded.
    // A `since` in the future (clock set back) counts as zero.
    static QString fmtUptime(const QDateTime &since, const QDateTime &now);

    // "1023 B", "1.5 KB", "12.3 MB", "1.00 GB": one decimal below a
    // gigabyte, two from there; the point is always ".".
    static QString fmtBytes(qint64 n);

    Q_INVOKABLE QString uptime(const QDateTime &since, const QDateTime &now) const
    {
        return fmtUptime(since, now);
    }
    // QML numbers are doubles; counters stay far below 2^53.
    Q_INVOKABLE QString bytes(double n) const { return fmtBytes(static_cast<qint64>(n)); }
};
