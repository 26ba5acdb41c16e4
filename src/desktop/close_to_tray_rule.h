#pragma once

// What closing the main window does. With a tray the client stays there
// (the tunnel keeps running), and the first time it says so, since a user
// who meant to quit would otherwise not know where it went. Without a tray
// there would be no way back to a hidden window, so the client quits.
struct CloseToTrayRule
{
    enum Action { HideToTray, HideToTrayAndTell, Quit };

    static Action onClose(bool trayAvailable, bool toldBefore);
};
