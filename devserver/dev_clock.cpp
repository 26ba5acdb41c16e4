/*
 * Converts between Unix seconds and UTC text through one fixed pattern, so text from iso() parses
 * back to the same second.
 */
#include "dev_clock.h"

#include <chrono>
#include <ctime>

std::int64_t DevClock::nowSeconds()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string DevClock::iso(std::int64_t unixSeconds)
{
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::int64_t DevClock::parseIso(const std::string &text)
{
    std::tm utc{};
    const char *end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &utc);
    // strptime stops where the pattern ends, so the second test refuses trailing text such as the
    // "x" in "Zx".
    if (end == nullptr || *end != '\0')
        return -1;
    return static_cast<std::int64_t>(timegm(&utc));
}
