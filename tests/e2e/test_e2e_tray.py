"""End to end: the client in the tray of a desktop whose panel is a stand-in
on the session bus. Signed in once with the window, the client is set to
start minimised; the next start stays in the tray with no window, connects
and disconnects from the tray menu (its icon's tooltip following), opens its
window from the menu, goes back to the tray when the window is closed, and
quits from the menu."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_driver as d  # noqa: E402
import tray_driver as t  # noqa: E402
from test_e2e_first_session import prefer_listener_mode, sign_in  # noqa: E402
from test_e2e_sign_out import stored_preferences  # noqa: E402


def expect(condition, message):
    if not condition:
        raise d.DriverError(message)


def start_minimised_next_time(stack):
    path = os.path.join(stack.home, ".config", "korvex", "preferences.json")
    stored = stored_preferences(stack)
    stored["start_minimised"] = "b:true"
    with open(path, "w") as out:
        json.dump(stored, out)


def client_env(stack):
    """What stack.start_client gives the client: its home, the development
    server, the accessibility bridge and English."""
    env = stack.home_env()
    env.update({"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1",
                "KORVEX_SERVER_URL": stack.devserver_url, "LANGUAGE": "en", "LANG": "C.UTF-8",
                "LC_ALL": "C.UTF-8"})
    return env


def start_unattached(stack, command):
    """The client started as the desktop starts it, with no window to wait
    for: it joins the accessibility bus only once its window shows."""
    client = d.Client(d._Process("client", command, client_env(stack)))
    stack.clients.append(client)
    return client


def main():
    with d.Stack() as stack:
        watcher = t.start_watcher(stack.home_env())
        prefer_listener_mode(stack)
        # First run: the window shows whatever the setting, and the tray is there.
        client = stack.start_client()
        sign_in(client)
        client.find("Power", "push button")
        t.item_service(watcher)
        client.stop()

        start_minimised_next_time(stack)
        client = start_unattached(stack, [os.environ["KORVEX_CLIENT_PATH"]])
        client.process.wait_line(r"\[korvex\] started in the tray", 30)
        service = t.item_service(watcher, seen=1)
        expect(not t.visible_windows(client.process.pid), "the window showed on a start in the tray")
        expect(not any("first frame" in line for line in client.lines), "the hidden window rendered a frame")
        expect(t.menu_labels(service)[2:] == ["Connect", "Open Korvex", "Quit Korvex"],
               "tray menu: %r" % t.menu_labels(service))
        expect(t.tooltip(service) == "Korvex: Not connected", "tooltip: %r" % t.tooltip(service))

        t.click(service, "Connect")
        d.wait(lambda: t.tooltip(service) == "Korvex: Connected", 30, "the tray to show the tunnel up")
        expect("Disconnect" in t.menu_labels(service), "no Disconnect once connected")
        t.click(service, "Disconnect")
        d.wait(lambda: t.tooltip(service) == "Korvex: Not connected", 30, "the tray to show the tunnel down")

        t.click(service, "Open Korvex")
        client.attach()
        client.find("Power", "push button")

        # Closing the window keeps the client in the tray, and it comes back.
        t.close_window(client.window)
        d.wait(lambda: not t.visible_windows(client.process.pid), 20, "the window to go to the tray")
        expect(client.process.running(), "closing the window ended the client, though a tray shows it")
        t.click(service, "Open Korvex")
        d.wait(lambda: t.visible_windows(client.process.pid), 20, "the window back from the tray")

        t.click(service, "Quit Korvex")
        d.wait(lambda: not client.process.running(), 20, "the client to quit from its tray menu")
        expect(client.process.stop() == 0, "the client quit with an error")
        watcher.stop()
    return 0


if __name__ == "__main__":
    d.run_in_session(main)
