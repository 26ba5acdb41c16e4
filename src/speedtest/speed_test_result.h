#pragma once

#include "speedtest/speed_test_sample.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <nlohmann/json.hpp>

// One finished run: when it ended (local time), which server it measured,
// and its figures. Its JSON form is an element of the stored history.
struct SpeedTestResult
{
    QDateTime timestamp;
    QString serverLabel;
    QString serverAddress;
    SpeedTestSample sample;

    // "timestamp" in ISO 8601 extended form, local time with microseconds
    // and its offset (2025-03-01T14:05:09.123000+01:00).
    nlohmann::ordered_json toJson() const;
    // An absent or unreadable time stamp reads as `readTime`; one without an
    // offset (as older versions wrote it) as local time; absent texts as
    // empty; an absent sample as all zeros. A value of the wrong kind raises
    // JsonReader::TypeError (the history then reads as empty).
    static SpeedTestResult fromJson(const nlohmann::ordered_json &object, const QDateTime &readTime);

    bool failed() const { return sample.error.has_value(); }
};

Q_DECLARE_METATYPE(SpeedTestResult)
