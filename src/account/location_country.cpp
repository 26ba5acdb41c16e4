/*
 * Reads the catalog answer from the top: listFromJson() takes the countries, and each country
 * takes its cities through the same recordList helper. Region and the traffic log keys are checked
 * but not stored.
 */
#include "account/location_country.h"

#include "account/record_list.h"

LocationCountry LocationCountry::fromJson(const JsonReader::Json &object)
{
    const JsonReader in(object);
    LocationCountry country;
    country.code = in.string("code", {});
    in.checkString("region");
    country.nodeCount = in.truncatedNumber("node_count", 0);
    country.bestScore = in.truncatedNumber("best_score", 0);
    in.checkString("traffic_log_status");
    in.checkNumber("traffic_log_max_retention_days");
    country.cities = recordList<LocationCity>(in, "cities");
    return country;
}

QList<LocationCountry> LocationCountry::listFromJson(const JsonReader::Json &object)
{
    return recordList<LocationCountry>(object, "countries");
}
