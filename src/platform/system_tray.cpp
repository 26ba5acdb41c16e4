#include "platform/system_tray.h"

#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

namespace {

// QSystemTrayIcon covers every host the client runs on; the platform
// plugin picks the protocol (StatusNotifierItem over D-Bus, or the older
// embedded tray window on X11; the shell's notification area on Windows).
class ToolkitTray final : public SystemTray
{
public:
    ToolkitTray()
        : _icon(new QSystemTrayIcon(this))
    {
        connect(_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                emit activated();
        });
    }

    bool available() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }
    void setIcon(const QIcon &icon) override { _icon->setIcon(icon); }
    void setToolTip(const QString &text) override { _icon->setToolTip(text); }
    void setMenu(QMenu *menu) override { _icon->setContextMenu(menu); }
    void setVisible(bool visible) override { _icon->setVisible(visible); }
    void showMessage(const QString &title, const QString &body) override
    {
        _icon->showMessage(title, body, _icon->icon());
    }

private:
    QSystemTrayIcon *_icon;
};

} // namespace

std::unique_ptr<SystemTray> SystemTray::createForHost()
{
    return std::make_unique<ToolkitTray>();
}
