#pragma once

#include "tunnel/tunnel_state.h"

#include <QObject>
#include <QString>

#include <memory>

class QAction;
class QMenu;

// The tray icon's menu: the state and the location as plain lines, then
// connect or disconnect, open the window, quit. It shows what it is given
// and reports what the user picked; the texts come from the caller, which
// knows the language.
class TrayMenu : public QObject
{
    Q_OBJECT

public:
    struct Content
    {
        TunnelState::Value state = TunnelState::Disconnected;
        QString status;   // "Connected"
        QString location; // "Location: Germany · Frankfurt"
        QString toggle;   // "Connect" or "Disconnect"
        QString open;
        QString quit;
    };

    explicit TrayMenu(QObject *parent = nullptr);
    ~TrayMenu() override;

    QMenu *menu() const { return _menu.get(); }
    void show(const Content &content);

    // The toggle acts on the state it showed: connect from a tunnel at rest
    // or failed, disconnect from one that is up or coming up; while one is
    // stopping it still reads "Disconnect" but cannot be picked again.
    static bool toggleEnabled(TunnelState::Value state);
    static bool toggleDisconnects(TunnelState::Value state);

signals:
    void toggleRequested();
    void openRequested();
    void quitRequested();

private:
    std::unique_ptr<QMenu> _menu;
    QAction *_status;
    QAction *_location;
    QAction *_toggle;
    QAction *_open;
    QAction *_quit;
};
