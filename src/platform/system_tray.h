#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QIcon;
class QMenu;

// The host's notification area: one icon with a tooltip and a menu, and a
// short message shown from it. Where the desktop has no such area (no
// status-notifier host, no tray window) available() says so and the client
// keeps to its window.
class SystemTray : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether the desktop shows tray icons at all. May change while the
    // client runs (a panel restarted), so ask when it matters.
    virtual bool available() const = 0;

    virtual void setIcon(const QIcon &icon) = 0;
    virtual void setToolTip(const QString &text) = 0;
    // The menu stays the caller's.
    virtual void setMenu(QMenu *menu) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void showMessage(const QString &title, const QString &body) = 0;

    // The host's tray: the toolkit's icon, which speaks the status-notifier
    // protocol on Linux desktops and the shell's own on Windows.
    static std::unique_ptr<SystemTray> createForHost();

signals:
    // The icon itself was clicked (not its menu): the user wants the window.
    void activated();
};
