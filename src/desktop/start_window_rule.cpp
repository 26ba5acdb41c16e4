/*
 * Any single reason to show the window outweighs the wish to start minimised.
 */
#include "desktop/start_window_rule.h"

bool StartWindowRule::showWindow(const Facts &facts)
{
    const bool userNeeded = facts.firstRun || !facts.signedIn || facts.locked;
    return !facts.startMinimised || !facts.trayAvailable || userNeeded;
}
