/*
 * Asks the desktop window manager for a dark or light title bar, trying the current attribute
 * number first and the older one only when that call fails.
 */
#include "platform/window_chrome.h"

#include <QWindow>

#include <dwmapi.h>
#include <windows.h>

namespace {

// DWMWA_USE_IMMERSIVE_DARK_MODE: 20 from Windows 10 20H1 on, 19 before.
constexpr DWORD immersiveDarkMode = 20;
constexpr DWORD immersiveDarkModeBefore20H1 = 19;

} // namespace

void WindowChrome::setDarkTitleBar(QWindow *window, bool dark)
{
    if (!window)
        return;
    // winId() makes Qt create the native window when there is none yet.
    const auto hwnd = reinterpret_cast<HWND>(window->winId());
    const BOOL value = dark ? TRUE : FALSE;
    if (FAILED(DwmSetWindowAttribute(hwnd, immersiveDarkMode, &value, sizeof value)))
        DwmSetWindowAttribute(hwnd, immersiveDarkModeBefore20H1, &value, sizeof value);
}
