#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class SystemTray;
class TrayMenu;
class TunnelProvider;

// The client in the host's notification area: an icon that shows the
// tunnel's state, a tooltip, and the menu to connect or disconnect, open
// the window or quit. Follows the tunnel and the UI language by itself;
// the place it connects to may change with the account's catalog, which
// the owner reports through refresh().
class DesktopTray : public QObject
{
    Q_OBJECT

public:
    // The selected server's place in the user's words ("Germany · Frankfurt"),
    // empty without a selection.
    using LocationName = std::function<QString()>;

    // The model must outlive the tray.
    DesktopTray(TunnelProvider &tunnel, std::unique_ptr<SystemTray> tray, LocationName location,
                QObject *parent = nullptr);
    ~DesktopTray() override;

    bool available() const;
    SystemTray &tray() const { return *_tray; }
    TrayMenu &menu() const { return *_menu; }
    void refresh();

signals:
    void openRequested();
    void quitRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _toggle();
    void _refreshSoon();

    TunnelProvider &_tunnel;
    std::unique_ptr<SystemTray> _tray;
    LocationName _location;
    TrayMenu *_menu;
    bool _refreshQueued = false;
};
