/*
 * Chooses the close action; without a tray, toldBefore plays no part.
 */
#include "desktop/close_to_tray_rule.h"

CloseToTrayRule::Action CloseToTrayRule::onClose(bool trayAvailable, bool toldBefore)
{
    if (!trayAvailable)
        return Quit;
    return toldBefore ? HideToTray : HideToTrayAndTell;
}
