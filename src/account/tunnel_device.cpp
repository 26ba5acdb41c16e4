/*
 * Builds a device from one JSON object, with an empty name as the reader's fallback.
 */
#include "account/tunnel_device.h"

TunnelDevice TunnelDevice::fromJson(const JsonReader::Json &object)
{
    const JsonReader in(object);
    TunnelDevice device;
    device.id = in.requiredString("id");
    device.name = in.string("name", {});
    device.lastSeen = in.requiredDate("last_seen");
    (void)in.requiredDate("created_at");
    return device;
}
