#include "speedtest/speed_test_result.h"

#include "util/iso_date_time.h"
#include "util/json_reader.h"

#include <cstdlib>

namespace {

using Json = nlohmann::ordered_json;

const QString timestampFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");
// QDateTime keeps milliseconds; the stored form has room for microseconds.
const QString noMicroseconds = QStringLiteral("000");

// "+HH:MM" or "-HH:MM". Without it the local time of the hour that repeats
// when the clocks go back would name two instants.
QString offsetText(int offsetSeconds)
{
    const int minutes = std::abs(offsetSeconds) / 60;
    return QStringLiteral("%1%2:%3")
        .arg(offsetSeconds < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString timestampText(const QDateTime &timestamp)
{
    const QDateTime local = timestamp.toLocalTime();
    return local.toString(timestampFormat) + noMicroseconds + offsetText(local.offsetFromUtc());
}

// Entries written before the offset was stored are local time, as they were
// meant. The reader also takes years past 9999, which the writer may give.
QDateTime readTimestamp(const Json &object, const QDateTime &readTime)
{
    const auto it = object.find("timestamp");
    if (it == object.end() || !it->is_string())
        return readTime;
    const QString text = QString::fromStdString(it->get<std::string>());
    const std::optional<QDateTime> parsed = IsoDateTime::parse(text, IsoDateTime::Zoneless::LocalTime);
    return parsed ? parsed->toLocalTime() : readTime;
}

SpeedTestSample readSample(const Json &object)
{
    const auto it = object.find("sample");
    if (it == object.end() || it->is_null())
        return {};
    return SpeedTestSample::fromJson(*it);
}

} // namespace

Json SpeedTestResult::toJson() const
{
    Json object = Json::object();
    object["timestamp"] = timestampText(timestamp).toStdString();
    object["server_label"] = serverLabel.toStdString();
    object["server_address"] = serverAddress.toStdString();
    object["sample"] = sample.toJson();
    return object;
}

SpeedTestResult SpeedTestResult::fromJson(const Json &object, const QDateTime &readTime)
{
    const JsonReader reader(object);
    SpeedTestResult result;
    result.timestamp = readTimestamp(object, readTime);
    result.serverLabel = reader.string("server_label", QString());
    result.serverAddress = reader.string("server_address", QString());
    result.sample = readSample(object);
    return result;
}
