/*
 * Turns one JSON object into a series point, its bytes falling back to 0.
 */
#include "account/usage_point.h"

UsagePoint UsagePoint::fromJson(const JsonReader::Json &object)
{
    const JsonReader in(object);
    (void)in.requiredDate("ts");
    return UsagePoint{in.truncatedNumber("bytes", 0)};
}
