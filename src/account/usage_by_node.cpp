/*
 * Turns one JSON object into a node's traffic row; "connections" and "last_seen" are read only to
 * be checked, and their values are dropped.
 */
#include "account/usage_by_node.h"

UsageByNode UsageByNode::fromJson(const JsonReader::Json &object)
{
    const JsonReader in(object);
    UsageByNode row;
    row.nodeId = in.string("node_id", {});
    row.hostname = in.string("hostname", {});
    row.region = in.string("region", {});
    row.bytesUp = in.truncatedNumber("bytes_up", 0);
    row.bytesDown = in.truncatedNumber("bytes_down", 0);
    in.checkNumber("connections");
    (void)in.strictDateUnlessEmpty("last_seen");
    return row;
}
