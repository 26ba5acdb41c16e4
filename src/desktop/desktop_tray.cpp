/*
 * Turns the tunnel's state, the chosen place and the UI language into an icon, a tooltip and a
 * menu. Each refresh() rebuilds all three from the current values, so no partial update can leave
 * them disagreeing. User actions go the other way: the toggle reaches the tunnel here, while open
 * and quit are passed on as signals for the owner.
 */
#include "desktop/desktop_tray.h"

#include "desktop/tray_icon_engine.h"
#include "desktop/tray_look.h"
#include "desktop/tray_menu.h"
#include "platform/system_tray.h"
#include "tunnel/tunnel_provider.h"

#include <QCoreApplication>
#include <QEvent>
#include <QIcon>

DesktopTray::DesktopTray(TunnelProvider &tunnel, std::unique_ptr<SystemTray> tray, LocationName location,
                         QObject *parent)
    : QObject(parent)
    , _tunnel(tunnel)
    , _tray(std::move(tray))
    , _location(std::move(location))
    , _menu(new TrayMenu(this))
{
    _tray->setMenu(_menu->menu());
    connect(_tray.get(), &SystemTray::activated, this, &DesktopTray::openRequested);
    connect(_menu, &TrayMenu::toggleRequested, this, &DesktopTray::_toggle);
    connect(_menu, &TrayMenu::openRequested, this, &DesktopTray::openRequested);
    connect(_menu, &TrayMenu::quitRequested, this, &DesktopTray::quitRequested);
    connect(&_tunnel, &TunnelProvider::statusTextChanged, this, &DesktopTray::_refreshSoon);
    connect(&_tunnel, &TunnelProvider::stateChanged, this, &DesktopTray::refresh);
    connect(&_tunnel, &TunnelProvider::activeIndexChanged, this, &DesktopTray::refresh);
    // A new catalog arrives as a language change of the application.
    QCoreApplication::instance()->installEventFilter(this);
    // Content is filled in before the icon becomes visible, so it never appears blank.
    refresh();
    _tray->setVisible(true);
}

DesktopTray::~DesktopTray()
{
    // The menu goes before the icon that shows it.
    _tray->setMenu(nullptr);
}

bool DesktopTray::available() const
{
    return _tray->available();
}

void DesktopTray::refresh()
{
    const TunnelState::Value state = _tunnel.state();
    // In the error state the menu and tooltip carry the error text instead of the usual status.
    const QString status = state == TunnelState::Error ? _tunnel.errorText() : _tunnel.statusText();
    const QString place = _location ? _location() : QString();
    TrayMenu::Content content;
    content.state = state;
    content.status = status;
    // The texts are looked up again at each refresh, since qtTrId() answers in whichever catalog
    // is installed at that moment.
    content.location = place.isEmpty() ? qtTrId("trayNoLocation") : QString(qtTrId("trayLocation")).arg(place);
    content.toggle = TrayMenu::toggleDisconnects(state) ? qtTrId("trayDisconnect") : qtTrId("trayConnect");
    content.open = qtTrId("trayOpen");
    content.quit = qtTrId("trayQuit");
    _menu->show(content);
    _tray->setIcon(TrayIconEngine::icon(TrayLook::of(state)));
    _tray->setToolTip(QString(qtTrId("trayTooltip")).arg(status));
}

bool DesktopTray::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application object sees the events of other objects too, so the watched
    // check keeps a window's own LanguageChange from counting.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
        _refreshSoon();
    return QObject::eventFilter(watched, event);
}

// A switch of language removes one catalog and installs the next, each
// announced (by the application and again by the tunnel's wording): one
// refresh after all of them, never one between.
void DesktopTray::_refreshSoon()
{
    if (_refreshQueued)
        return;
    _refreshQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before refresh(), so a change signalled during it can queue another one.
            _refreshQueued = false;
            refresh();
        },
        Qt::QueuedConnection);
}

void DesktopTray::_toggle()
{
    // The state is checked at the click, as it may have changed since the menu opened.
    if (!TrayMenu::toggleEnabled(_tunnel.state()))
        return;
    _tunnel.toggle();
}
