#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// The figures of one run. A failed run keeps all six numbers at 0 and carries
// the failure's text.
struct SpeedTestSample
{
    double downloadMbps = 0;
    double downloadPeakMbps = 0;
    double uploadMbps = 0;
    double uploadPeakMbps = 0;
    double latencyMs = 0;
    double jitterMs = 0;
    std::optional<QString> error;

    static SpeedTestSample failed(const QString &error);

    // Numbers are written as floating point; "error" only when present.
    nlohmann::ordered_json toJson() const;
    // Any JSON number is read; an absent (or null) number reads as 0. A value
    // of another kind raises JsonReader::TypeError.
    static SpeedTestSample fromJson(const nlohmann::ordered_json &object);

    friend bool operator==(const SpeedTestSample &, const SpeedTestSample &) = default;
};
