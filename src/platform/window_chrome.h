#pragma once

class QWindow;

// The host window's own frame, outside the client's drawing.
namespace WindowChrome {

// Asks the host to draw the window's title bar dark (true) or light. Hosts
// without such a switch ignore it; failures are swallowed.
void setDarkTitleBar(QWindow *window, bool dark);

} // namespace WindowChrome
