#include "platform/unavailable_user_presence.h"

// Windows Hello joins with the Windows build; until then the check is
// reported unavailable, which the security settings say in so many words.
std::unique_ptr<UserPresence> UserPresence::createForHost()
{
    return std::make_unique<UnavailableUserPresence>();
}
