/*
 * Reads one catalog city with its servers; the four keys passed to check calls are only checked,
 * and their values are not kept.
 */
#include "account/location_city.h"

#include "account/record_list.h"

LocationCity LocationCity::fromJson(const JsonReader::Json &object)
{
    const JsonReader in(object);
    LocationCity city;
    city.name = in.string("name", {});
    in.checkNumber("node_count");
    in.checkNumber("best_score");
    in.checkString("traffic_log_status");
    in.checkNumber("traffic_log_max_retention_days");
    city.servers = recordList<LocationServer>(in, "servers");
    return city;
}
