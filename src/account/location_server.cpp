/*
 * Reads one catalog server, giving absent keys an empty, zero or false default; the log retention
 * days are checked but not kept.
 */
#include "account/location_server.h"

LocationServer LocationServer::fromJson(const JsonReader::Json &object)
{
    const JsonReader in(object);
    LocationServer server;
    server.id = in.string("id", {});
    server.host = in.string("host", {});
    server.hostname = in.string("hostname", {});
    server.score = in.truncatedNumber("score", 0);
    server.jurisdiction = in.string("jurisdiction", {});
    server.trafficLogEnabled = in.boolean("traffic_log_enabled", false);
    in.checkNumber("traffic_log_retention_days");
    return server;
}
