#pragma once

// Whether the window shows when the client starts. "Start minimised" keeps
// it in the tray, but only where the user has nothing to do in it: the
// first run (the user has never seen the client), a start without a session
// (sign-in is needed) and a locked start (the PIN is asked) always show it,
// and so does a desktop without a tray (nothing would lead back to it).
struct StartWindowRule
{
    struct Facts
    {
        bool startMinimised = false;
        bool trayAvailable = false;
        bool firstRun = true;
        bool signedIn = false;
        bool locked = false;
    };

    static bool showWindow(const Facts &facts);
};
