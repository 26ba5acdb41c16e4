#include "platform/window_chrome.h"

// On Linux the window manager draws the frame after the desktop's own theme,
// which the portal watch already follows; there is no per-window switch to
// pull.
void WindowChrome::setDarkTitleBar(QWindow *, bool)
{
}
