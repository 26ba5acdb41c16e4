#pragma once

#include <QUrl>

// Opens addresses in the host's default browser. Some of them sign whoever
// holds them in (the billing hand-off), so the address never reaches a
// diagnostic line on the way, not even the toolkit's own "could not open".
class WebBrowser
{
public:
    // True when the host's browser took the address.
    static bool open(const QUrl &url);
};
