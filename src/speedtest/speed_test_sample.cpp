/*
 * Converts the figures of a run to and from a JSON object under fixed keys. Both directions must
 * use the same keys, because a missing number is read as 0 without an error.
 */
#include "speedtest/speed_test_sample.h"

#include "util/json_reader.h"

namespace {

using Json = nlohmann::ordered_json;

// Accepts integers as well as floating point, so 5 reads as 5.0, while the text "5" throws. The
// key is put into the message to show which value was wrong.
double numberAt(const Json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return 0;
    if (!it->is_number())
        throw JsonReader::TypeError(std::string("\"") + key + "\" must be a number");
    return it->get<double>();
}

} // namespace

SpeedTestSample SpeedTestSample::failed(const QString &error)
{
    SpeedTestSample sample;
    sample.error = error;
    return sample;
}

Json SpeedTestSample::toJson() const
{
    Json object = Json::object();
    object["download_mbps"] = downloadMbps;
    object["download_peak_mbps"] = downloadPeakMbps;
    object["upload_mbps"] = uploadMbps;
    object["upload_peak_mbps"] = uploadPeakMbps;
    object["latency_ms"] = latencyMs;
    object["jitter_ms"] = jitterMs;
    // The key is left out on success, so its presence alone marks a failed run when read back.
    if (error)
        object["error"] = error->toStdString();
    return object;
}

SpeedTestSample SpeedTestSample::fromJson(const Json &object)
{
    const JsonReader reader(object);
    SpeedTestSample sample;
    sample.downloadMbps = numberAt(object, "download_mbps");
    sample.downloadPeakMbps = numberAt(object, "download_peak_mbps");
    sample.uploadMbps = numberAt(object, "upload_mbps");
    sample.uploadPeakMbps = numberAt(object, "upload_peak_mbps");
    sample.latencyMs = numberAt(object, "latency_ms");
    sample.jitterMs = numberAt(object, "jitter_ms");
    sample.error = reader.optionalString("error");
    return sample;
}
