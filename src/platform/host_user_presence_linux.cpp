/*
 * Builds the fingerprint presence check on the system bus.
 */
#include "platform/fprintd_user_presence.h"

std::unique_ptr<UserPresence> UserPresence::createForHost()
{
    return std::make_unique<FprintdUserPresence>(QDBusConnection::systemBus());
}
