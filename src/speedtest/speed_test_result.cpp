#include "speedtest/speed_test_result.h"

#include "util/json_reader.h"

namespace {

using Json = nlohmann::ordered_json;

const QString timestampFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");
// QDateTime keeps milliseconds; the stored form has room for microseconds.
const QString noMicroseconds = QStringLiteral("000");

QDateTime readTimestamp(const Json &object, const QDateTime &readTime)
{
    const auto it = object.find("timestamp");
    if (it == object.end() || !it->is_string())
        return readTime;
    const QString text = QString::fromStdString(it->get<std::string>());
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    return parsed.isValid() ? parsed.toLocalTime() : readTime;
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
    object["timestamp"] = (timestamp.toLocalTime().toString(timestampFormat) + noMicroseconds).toStdString();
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
