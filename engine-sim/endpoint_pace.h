#pragma once

#include <cstdint>
#include <optional>

// The line rate the speed test endpoint holds, from KORVEX_SIM_SPEED_MBPS,
// read when a test connection opens: a positive number paces both the
// download and the upload at that many Mbit/s; "unpaced" (or 0) lets both
// run as fast as the machine allows; unset or unreadable keeps the defaults
// (200 Mbit/s down, 80 Mbit/s up). engine-sim/README.md describes it.
class EndpointPace
{
public:
    // Bytes per second; nothing means unpaced.
    using Rate = std::optional<std::uint64_t>;

    static EndpointPace fromEnvironment();

    Rate download() const { return _download; }
    Rate upload() const { return _upload; }

private:
    EndpointPace(Rate download, Rate upload);

    Rate _download;
    Rate _upload;
};
