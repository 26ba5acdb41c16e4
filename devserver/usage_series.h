#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

class LocationCatalog;

// Traffic figures of an account: believable, stable from one request to the
// next (derived from the account's seed and the calendar), never stored.
class UsageSeries
{
public:
    // Free plans have a monthly allowance; paid plans are unlimited.
    static constexpr std::int64_t kFreeQuotaBytes = 10LL * 1024 * 1024 * 1024;

    // None when the period is not one of "1d", "7d", "30d", "90d".
    static std::optional<nlohmann::ordered_json> report(const nlohmann::ordered_json &account,
                                                        const std::string &period,
                                                        std::int64_t now);
    static std::optional<nlohmann::ordered_json> byNode(const nlohmann::ordered_json &account,
                                                        const std::string &period,
                                                        const LocationCatalog &catalog,
                                                        std::int64_t now);

private:
    struct Shape
    {
        int points;
        std::int64_t step; // seconds per point
    };

    static std::optional<Shape> _shape(const std::string &period);
    static std::int64_t _bytesAt(const nlohmann::ordered_json &account, std::int64_t bucketStart,
                                 std::int64_t step);
    static std::int64_t _total(const nlohmann::ordered_json &account, const Shape &shape,
                               std::int64_t now);
};
