/*
 * Builds the portal-based theme watch as this host's implementation.
 */
#include "platform/portal_theme_watch.h"

std::unique_ptr<SystemThemeWatch> SystemThemeWatch::createForHost()
{
    return std::make_unique<PortalThemeWatch>();
}
