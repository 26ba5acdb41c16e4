#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class DesktopPreferences;
class QWindow;

// Closing the main window: hides it while a tray icon leads back to it
// (saying so the first time), lets it close and the client quit where
// none does.
class TrayWindowKeeper : public QObject
{
    Q_OBJECT

public:
    // Whether the tray shows now, how to tell the user (the tray's own
    // message), and how the client ends when there is none: the window
    // closes either way, but the client may be set to outlive its window.
    struct Tray
    {
        std::function<bool()> available;
        std::function<void()> tellStillRunning;
        std::function<void()> quit;
    };

    // The window and the preferences must outlive the keeper.
    TrayWindowKeeper(QWindow *window, DesktopPreferences &prefs, Tray tray, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWindow> _window;
    DesktopPreferences &_prefs;
    Tray _tray;
};
