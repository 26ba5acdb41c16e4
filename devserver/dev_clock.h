#pragma once

#include <cstdint>
#include <string>

// Wall-clock time as the API writes it: ISO-8601 UTC text and Unix seconds.
class DevClock
{
public:
    static std::int64_t nowSeconds();
    static std::string iso(std::int64_t unixSeconds);
    static std::string nowIso() { return iso(nowSeconds()); }
    // -1 when the text is not an ISO-8601 UTC time this server wrote.
    static std::int64_t parseIso(const std::string &text);
};
