"""Drives the client's tray icon as a desktop panel does: over the session
bus, through the StatusNotifierItem the toolkit registers and the D-Bus menu
it exports (com.canonical.dbusmenu).

  watcher = start_watcher(env)         the panel's watcher stand-in (status_notifier_watcher.py)
  service = item_service(watcher, seen=0)   waits for the next icon to register
  tooltip(service) -> text;  menu_labels(service) -> [label, ...] (enabled ones marked by enabled=True)
  click(service, label)                what a click on that menu entry does
  close_window(window)                 the window's close button, as a window manager sends it
"""

import ctypes
import os
import subprocess
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_driver as d  # noqa: E402

ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"


def start_watcher(env):
    watcher = d._Process("tray-host", [sys.executable, "-B", os.path.join(os.path.dirname(
        os.path.abspath(__file__)), "status_notifier_watcher.py")], env)
    watcher.wait_line(r"^watcher ready$", 20)
    return watcher


def item_service(watcher, seen=0, timeout=30):
    """The service of the first icon registered after the first `seen` ones."""
    def newer():
        items = [line.split()[1] for line in list(watcher.lines) if line.startswith("item ")]
        return items[seen] if len(items) > seen else None
    return d.wait(newer, timeout, "a tray icon to register")


def _bus():
    return Gio.bus_get_sync(Gio.BusType.SESSION, None)


def _call(service, path, interface, method, args, reply):
    result = _bus().call_sync(service, path, interface, method, args, GLib.VariantType(reply),
                              Gio.DBusCallFlags.NONE, 5000, None)
    return result.unpack()


def _property(service, name):
    return _call(service, "/StatusNotifierItem", "org.freedesktop.DBus.Properties", "Get",
                 GLib.Variant("(ss)", (ITEM, name)), "(v)")[0]


def tooltip(service):
    # (icon name, pixmaps, title, text)
    return _property(service, "ToolTip")[2]


def _menu_path(service):
    return _property(service, "Menu")


def menu_entries(service):
    """[(id, label, enabled)] of the menu's entries, separators left out."""
    path = _menu_path(service)
    _call(service, path, MENU, "AboutToShow", GLib.Variant("(i)", (0,)), "(b)")
    _, layout = _call(service, path, MENU, "GetLayout", GLib.Variant("(iias)", (0, -1, [])), "(u(ia{sv}av))")
    entries = []
    for child in layout[2]:
        entry_id, props, _ = child
        if props.get("type") == "separator":
            continue
        entries.append((entry_id, props.get("label", "").replace("_", ""), props.get("enabled", True)))
    return entries


def menu_labels(service):
    return [label for _, label, _ in menu_entries(service)]


def click(service, label):
    for entry_id, text, enabled in menu_entries(service):
        if text == label:
            if not enabled:
                raise d.DriverError("tray menu entry %r is disabled" % label)
            _call(service, _menu_path(service), MENU, "Event",
                  GLib.Variant("(isvu)", (entry_id, "clicked", GLib.Variant("i", 0), 0)), "()")
            return
    raise d.DriverError("no tray menu entry %r in %r" % (label, menu_labels(service)))


def visible_windows(pid):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           capture_output=True, text=True).stdout.split()
    return found


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]


def close_window(window):
    """Asks the window to close (WM_DELETE_WINDOW), as a window manager's close
    button does; the client decides what closing means."""
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        raise d.DriverError("no X display to close a window on")
    try:
        event = _ClientMessage()
        event.type = 33  # ClientMessage
        event.window = int(window)
        event.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.format = 32
        event.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        x11.XSendEvent(display, int(window), 0, 0, ctypes.byref(event))
        x11.XFlush(display)
    finally:
        x11.XCloseDisplay(display)
