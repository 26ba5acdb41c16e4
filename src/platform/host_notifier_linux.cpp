/*
 * Builds the notifier on the session bus; the tray is not used.
 */
#include "platform/desktop_notifier.h"
#include "platform/freedesktop_notifier.h"

std::unique_ptr<DesktopNotifier> DesktopNotifier::createForHost(SystemTray *)
{
    return std::make_unique<FreedesktopNotifier>(QDBusConnection::sessionBus());
}
