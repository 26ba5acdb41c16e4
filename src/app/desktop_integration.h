#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class AccountProvider;
class DesktopNotifier;
class DesktopPreferences;
class DesktopTray;
class LockProvider;
class PreferenceStore;
class QQuickWindow;
class TunnelNotifications;
class TunnelProvider;

// The client on the desktop around its window: the tray icon and its menu,
// closing to the tray, starting in the tray, and the desktop notifications.
// The tray is built once the window is on screen (or at once when the
// client may start without one), so that it costs the first frame nothing.
class DesktopIntegration : public QObject
{
    Q_OBJECT

public:
    struct Models
    {
        TunnelProvider &tunnel;
        LockProvider &lock;
        // Created on first use.
        std::function<AccountProvider *()> account;
        // The UI language in effect ("en", "ru", ...).
        std::function<QString()> language;
    };

    DesktopIntegration(PreferenceStore &prefs, Models models, QObject *parent = nullptr);
    ~DesktopIntegration() override;

    DesktopPreferences *preferences() const { return _prefs; }

    // Whether the window should be built hidden: the user asked to start in
    // the tray and has seen the client before. Whether it then stays hidden
    // is decided once the session and the lock are known.
    bool mayStartHidden() const;

    // The window is built; `show` brings it up and to the front, `quit`
    // ends the client.
    void attach(QQuickWindow *window, std::function<void()> show, std::function<void()> quit);

private:
    void _compose();
    void _decideStart();
    QString _locationName() const;

    Models _models;
    DesktopPreferences *_prefs;
    QPointer<QQuickWindow> _window;
    std::function<void()> _show;
    std::function<void()> _quit;
    bool _startHidden = false;
    bool _composed = false;
    bool _decided = false;
    std::unique_ptr<DesktopTray> _tray;
    std::unique_ptr<DesktopNotifier> _notifier;
    TunnelNotifications *_notifications = nullptr;
};
