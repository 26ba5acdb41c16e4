#include "desktop/tray_window_keeper.h"

#include "desktop/close_to_tray_rule.h"
#include "desktop/desktop_preferences.h"

#include <QEvent>
#include <QWindow>

TrayWindowKeeper::TrayWindowKeeper(QWindow *window, DesktopPreferences &prefs, Tray tray, QObject *parent)
    : QObject(parent)
    , _window(window)
    , _prefs(prefs)
    , _tray(std::move(tray))
{
    window->installEventFilter(this);
}

bool TrayWindowKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != _window || event->type() != QEvent::Close)
        return QObject::eventFilter(watched, event);
    const bool available = _tray.available && _tray.available();
    switch (CloseToTrayRule::onClose(available, _prefs.closeTold())) {
    case CloseToTrayRule::Quit:
        if (_tray.quit)
            _tray.quit();
        return QObject::eventFilter(watched, event);
    case CloseToTrayRule::HideToTrayAndTell:
        if (_tray.tellStillRunning)
            _tray.tellStillRunning();
        _prefs.markCloseTold();
        break;
    case CloseToTrayRule::HideToTray:
        break;
    }
    event->ignore();
    _window->hide();
    return true;
}
