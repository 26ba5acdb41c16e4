/*
 * Turns one environment variable into a byte rate for each direction. The object keeps the rates
 * it was built with, so a later change of the variable affects only objects made afterwards.
 */
#include "endpoint_pace.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char *kVariable = "KORVEX_SIM_SPEED_MBPS";
constexpr const char *kUnpaced = "unpaced";
// Plausible line rates: fast enough for a lively gauge, slow enough not to
// drown a two-core test machine.
constexpr std::uint64_t kDefaultDownload = 25'000'000; // 200 Mbit/s
constexpr std::uint64_t kDefaultUpload = 10'000'000;   //  80 Mbit/s
constexpr double kBytesPerMegabit = 125'000;

} // namespace

EndpointPace::EndpointPace(Rate download, Rate upload)
    : _download(download)
    , _upload(upload)
{
}

EndpointPace EndpointPace::fromEnvironment()
{
    const EndpointPace defaults(kDefaultDownload, kDefaultUpload);
    const char *value = std::getenv(kVariable);
    if (!value || !*value)
        return defaults;
    if (std::strcmp(value, kUnpaced) == 0)
        return EndpointPace(std::nullopt, std::nullopt);
    // strtod reports an out-of-range number through errno and does not clear it on success.
    errno = 0;
    char *end = nullptr;
    const double mbps = std::strtod(value, &end);
    // Trailing text such as "50x" is refused, and so are "inf" and "nan", which strtod itself
    // accepts.
    if (errno != 0 || *end != '\0' || !std::isfinite(mbps) || mbps < 0)
        return defaults;
    if (mbps == 0)
        return EndpointPace(std::nullopt, std::nullopt);
    // A setting of 8 gives 8 * 125000 = 1000000 bytes per second each way.
    const auto bytesPerSecond = std::uint64_t(std::llround(mbps * kBytesPerMegabit));
    return EndpointPace(bytesPerSecond, bytesPerSecond);
}
