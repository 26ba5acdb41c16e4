/*
 * Shows desktop messages through the tray icon that the caller passes in.
 */
#include "platform/desktop_notifier.h"
#include "platform/system_tray.h"

namespace {

// The notification area's balloon, which Windows turns into a toast.
class TrayBalloonNotifier final : public DesktopNotifier
{
public:
    explicit TrayBalloonNotifier(SystemTray *tray)
        : _tray(tray)
    {
    }

    void notify(const QString &title, const QString &body) override
    {
        // Without a tray, or while it is unavailable, the message is dropped silently.
        if (_tray && _tray->available())
            _tray->showMessage(title, body);
    }

private:
    // Not owned, and used at each notify, so the tray must outlive the notifier.
    SystemTray *_tray;
};

} // namespace

std::unique_ptr<DesktopNotifier> DesktopNotifier::createForHost(SystemTray *tray)
{
    return std::make_unique<TrayBalloonNotifier>(tray);
}
