#include "desktop/tray_menu.h"

#include <QAction>
#include <QMenu>

TrayMenu::TrayMenu(QObject *parent)
    : QObject(parent)
    , _menu(std::make_unique<QMenu>())
{
    _status = _menu->addAction(QString());
    _status->setEnabled(false);
    _location = _menu->addAction(QString());
    _location->setEnabled(false);
    _menu->addSeparator();
    _toggle = _menu->addAction(QString());
    _open = _menu->addAction(QString());
    _menu->addSeparator();
    _quit = _menu->addAction(QString());
    connect(_toggle, &QAction::triggered, this, &TrayMenu::toggleRequested);
    connect(_open, &QAction::triggered, this, &TrayMenu::openRequested);
    connect(_quit, &QAction::triggered, this, &TrayMenu::quitRequested);
}

TrayMenu::~TrayMenu() = default;

namespace {

// A menu reads "&" as the mark of a shortcut letter; a place name may hold one.
QString literal(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

void TrayMenu::show(const Content &content)
{
    _status->setText(literal(content.status));
    _location->setText(literal(content.location));
    _toggle->setText(content.toggle);
    _toggle->setEnabled(toggleEnabled(content.state));
    _open->setText(content.open);
    _quit->setText(content.quit);
}

bool TrayMenu::toggleEnabled(TunnelState::Value state)
{
    return state != TunnelState::Disconnecting;
}

bool TrayMenu::toggleDisconnects(TunnelState::Value state)
{
    return state == TunnelState::Connected || state == TunnelState::Connecting
        || state == TunnelState::Disconnecting;
}
