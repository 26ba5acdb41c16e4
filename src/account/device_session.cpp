/*
 * Reads one sign-in session from JSON; id and created_at are required, and expires_at must be a
 * date too although its value is not kept.
 */
#include "account/device_session.h"

DeviceSession DeviceSession::fromJson(const JsonReader::Json &object)
{
    const JsonReader in(object);
    DeviceSession session;
    session.id = in.requiredString("id");
    session.deviceLabel = in.string("device_label", {});
    session.ipAddress = in.string("ip_address", {});
    session.userAgent = in.string("user_agent", {});
    session.createdAt = in.requiredDate("created_at");
    (void)in.requiredDate("expires_at");
    session.lastUsedAt = in.optionalStrictDate("last_used_at");
    return session;
}
