/*
 * Reads one statistics object into a record, taking the kept keys first and then checking the
 * rest.
 */
#include "engine/tunnel_stats.h"

TunnelStats TunnelStats::fromJson(const nlohmann::ordered_json &object)
{
    const JsonReader in(object);
    // Supplies the fallbacks, so an object without conn_state reads as "disconnected".
    const TunnelStats defaults;
    TunnelStats stats;
    stats.bytesUp = in.integer("bytes_up", defaults.bytesUp);
    stats.bytesDown = in.integer("bytes_down", defaults.bytesDown);
    stats.connected = in.boolean("connected", defaults.connected);
    stats.connState = in.string("conn_state", defaults.connState);
    in.checkInteger("active_streams");
    in.checkInteger("connection_count");
    in.checkBoolean("kill_switch");
    in.checkInteger("uptime_seconds");
    return stats;
}
