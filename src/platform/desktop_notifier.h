#pragma once

#include <QString>

#include <memory>

class SystemTray;

// Short messages on the host's desktop, outside the window. Each new one
// takes the place of the client's previous one, so that the desktop never
// holds a pile of stale tunnel news.
class DesktopNotifier
{
public:
    virtual ~DesktopNotifier() = default;

    // Fire and forget: a desktop without a notification service simply
    // shows nothing, and the caller never waits for the host.
    virtual void notify(const QString &title, const QString &body) = 0;

    // The host's own: the desktop notification service over the session
    // bus on Linux; on Windows the tray's balloon, so `tray` must then
    // outlive the notifier.
    static std::unique_ptr<DesktopNotifier> createForHost(SystemTray *tray);
};
