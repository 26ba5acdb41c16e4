"""The log screen on a log of 200 MB: it opens on the newest lines without
reading the file whole, and the reader can scroll back through them with the
scroll bar."""

import os
import re
import subprocess

import atspi_driver as d
from test_e2e_first_session import expect, sign_in
from test_e2e_speed_test import open_settings_row

SIZE = 200 * 1024 * 1024
LAST = "[engine] the very last line"


def write_big_log(stack):
    """Repeats one megabyte of numbered lines, then a known last line."""
    folder = os.path.join(stack.home, ".local", "state", "korvex")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "korvex.log")
    chunk = "".join("[engine] keepalive %06d ok\n" % n for n in range(40000)).encode()
    with open(path, "wb") as log:
        while log.tell() + len(chunk) < SIZE:
            log.write(chunk)
        log.write((LAST + "\n").encode())
    return path


def main():
    with d.Stack() as stack:
        path = write_big_log(stack)
        expect(os.path.getsize(path) >= SIZE - 2 * 1024 * 1024, "the log is too small")
        # The engine writes its own lines elsewhere, so the log ends as written.
        client = stack.start_client(env={"KORVEX_SIM_LOG_FILE": os.path.join(stack.home, "engine.log")})
        sign_in(client)
        client.find(re.compile(r"^Exit: "), "label", timeout=30)
        open_settings_row(client, "Logs")
        shown = client.find("Logs", "text", timeout=30)
        # The field is there at once; its text comes when the tail is read.
        d.wait(lambda: (d.text(shown) or "").endswith(LAST), d.DEFAULT_TIMEOUT,
               "the newest lines (shown: %r)" % (d.text(shown) or "")[-200:])
        # The bus hands a text document's lines over with paragraph separators.
        lines = re.split("[\n\u2028\u2029]", d.text(shown))
        expect(len(lines) == 200, "%d lines shown" % len(lines))
        expect(lines[-1] == LAST, "the newest line is not last: %r" % lines[-1])

        # Opened at its end: the top of the text lies above the window.
        screen = d.Atspi.CoordType.SCREEN
        top = lambda: shown.get_component_iface().get_extents(screen).y
        window = client.find("Korvex", "frame").get_component_iface().get_extents(screen)
        opened_at = top()
        expect(opened_at < window.y, "the log did not open at its end")
        # The mouse wheel over the log scrolls it back towards the older lines.
        x, y = window.x + window.width // 2, window.y + window.height // 2
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "--repeat", "10", "--delay", "30", "4"],
                       check=True, timeout=30)
        d.wait(lambda: top() > opened_at, d.DEFAULT_TIMEOUT, "the log to scroll back")
        # Still answering: the screen goes back at once.
        client.press(client.find("Back", "push button"))
        client.find("Check for updates")
        os.remove(path)


if __name__ == "__main__":
    d.run_in_session(main)
