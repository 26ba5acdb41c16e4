/*
 * Makes up traffic figures by hashing an account's usage_seed with the start time of a time
 * bucket, so nothing has to be stored. Both reports first turn the period into a number of points
 * and a step, then add up the same per-bucket figures. For the same account, period and clock, the
 * total that byNode divides among servers is therefore the one report shows. Changing the hash or
 * its input changes the past figures of existing accounts.
 */
#include "usage_series.h"

#include "dev_clock.h"
#include "location_catalog.h"

#include <algorithm>

namespace {

using Json = nlohmann::ordered_json;

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::int64_t kMiB = 1024 * 1024;
// Servers a by-node report spreads the traffic over.
constexpr std::size_t kUsedNodes = 4;

// A small, well-mixed hash: the same inputs always give the same figure.
std::uint64_t mix(std::uint64_t x)
{
    // Unsigned arithmetic wraps on overflow, which the multiplications rely on. Zero maps to zero.
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    return x ^ (x >> 33);
}

bool isPaid(const Json &account)
{
    const std::string plan = account["plan"];
    return plan == "pro" || plan == "dedicated";
}

} // namespace

std::optional<UsageSeries::Shape> UsageSeries::_shape(const std::string &period)
{
    if (period == "1d")
        return Shape{24, kHour};
    if (period == "7d")
        return Shape{7, kDay};
    if (period == "30d")
        return Shape{30, kDay};
    if (period == "90d")
        return Shape{90, kDay};
    return std::nullopt;
}

std::int64_t UsageSeries::_bytesAt(const Json &account, std::int64_t bucketStart, std::int64_t step)
{
    const auto seed = account["usage_seed"].get<std::uint64_t>();
    // The bucket's start is part of the input, so a bucket keeps its figure as the window moves
    // on. The step is not: an hourly and a daily bucket with the same start share one noise value.
    const std::uint64_t noise = mix(seed * 1000003ULL + static_cast<std::uint64_t>(bucketStart));
    // Paid plans get 300 to 2499 MiB a day, the others 40 to 299.
    const std::int64_t dailyMiB = isPaid(account) ? 300 + std::int64_t(noise % 2200)
                                                  : 40 + std::int64_t(noise % 260);
    // Some quiet days with nothing at all.
    if (noise % 11 == 0)
        return 0;
    // Scales the daily figure to the bucket: 300 MiB a day over one hour is 314572800 * 3600 /
    // 86400 = 13107200 bytes, plus 0 to 996. Multiplying first avoids rounding early, and the
    // largest product, about 2.3e14, fits easily.
    return dailyMiB * kMiB * step / kDay + std::int64_t(noise % 997);
}

std::int64_t UsageSeries::_total(const Json &account, const Shape &shape, std::int64_t now)
{
    // Rounds down to a bucket boundary: with a step of 3600, 7300 becomes 7200. The bucket in
    // progress counts in full. report uses the same bounds, and the two must stay alike for the
    // totals to agree.
    const std::int64_t last = now - now % shape.step;
    std::int64_t total = 0;
    for (int i = shape.points - 1; i >= 0; --i)
        total += _bytesAt(account, last - i * shape.step, shape.step);
    return total;
}

std::optional<Json> UsageSeries::report(const Json &account, const std::string &period,
                                        std::int64_t now)
{
    const auto shape = _shape(period);
    if (!shape)
        return std::nullopt;
    const std::int64_t last = now - now % shape->step;
    Json series = Json::array();
    std::int64_t total = 0;
    // Counts down so that the series runs from the oldest bucket to the current one.
    for (int i = shape->points - 1; i >= 0; --i) {
        const std::int64_t start = last - i * shape->step;
        const std::int64_t bytes = _bytesAt(account, start, shape->step);
        total += bytes;
        series.push_back(Json{{"ts", DevClock::iso(start)}, {"bytes", bytes}});
    }
    Json body;
    body["period"] = period;
    body["total_bytes"] = total;
    // The allowance is measured over 30 days whatever period was asked for. At 299 MiB a day at
    // most, usage stays near 8970 of the 10240 MiB, so the clamp to zero matters only if those
    // ranges grow.
    if (!isPaid(account))
        body["quota_remaining"] = std::max<std::int64_t>(0, kFreeQuotaBytes
                                                                - _total(account, *_shape("30d"), now));
    body["plan"] = account["plan"];
    body["series"] = std::move(series);
    return body;
}

std::optional<Json> UsageSeries::byNode(const Json &account, const std::string &period,
                                        const LocationCatalog &catalog, std::int64_t now)
{
    const auto shape = _shape(period);
    if (!shape)
        return std::nullopt;
    const std::int64_t total = _total(account, *shape, now);
    const auto seed = account["usage_seed"].get<std::uint64_t>();
    const auto &servers = catalog.servers();
    Json rows = Json::array();
    std::int64_t left = total;
    // With no traffic or an empty catalog the loop never runs, which also keeps the modulo below
    // from dividing by zero. A total of 1000 over four servers gives 500, 250, 125 and 125.
    for (std::size_t i = 0; i < kUsedNodes && i < servers.size() && left > 0; ++i) {
        // A stride coprime with the catalog size keeps the nodes distinct.
        const auto &server = servers[(mix(seed) + 7 * i) % servers.size()];
        // Each node takes about half of what is left; the last takes the rest.
        const std::int64_t share = i + 1 == kUsedNodes ? left : left / 2;
        left -= share;
        Json row;
        row["node_id"] = server.id;
        row["hostname"] = server.hostname;
        row["region"] = server.region;
        // Download is the remainder, so both directions add up to the share exactly: 500 gives 55
        // up and 445 down.
        row["bytes_up"] = share / 9;
        row["bytes_down"] = share - share / 9;
        row["connections"] = 1 + std::int64_t(mix(seed ^ i) % 400);
        row["last_seen"] = DevClock::iso(now - std::int64_t(mix(seed + 7 * i) % kDay));
        rows.push_back(std::move(row));
    }
    return Json{{"period", period}, {"rows", rows}};
}
