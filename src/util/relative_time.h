#pragma once

#include <QDateTime>
#include <QString>

// How long ago something happened, in the catalog's words: "just now",
// whole minutes, hours or days (rounded down) up to 29 days, then the local
// date as year-month-day. One rule for every screen that dates its rows.
// A time ahead of `now` (a server clock running fast) counts as just now.
class RelativeTime
{
public:
    static QString describe(const QDateTime &at, const QDateTime &now);
};
