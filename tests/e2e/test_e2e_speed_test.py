"""A speed test run from its screen, through the tunnel's SOCKS listener to
the development engine's in-tunnel endpoint, driven over the accessibility
bus: the result reaches the leaderboard and the history, and the history is
still there after a restart."""

import re

import atspi_driver as d
from test_e2e_first_session import expect, prefer_listener_mode, sign_in

# A paced endpoint keeps the run short and its figure known.
PACE_MBPS = "200"
RESULT = re.compile(r"^Download: (\d+\.\d) Mbps\nUpload: (\d+\.\d) Mbps")
RUN_SECONDS = 120.0
# The server and the time of the run (Qt 6.4 reports the card as a panel).
HISTORY_ENTRY = re.compile(r"^.+, \d{4}-\d\d-\d\d \d\d:\d\d$")


def open_speed_test(client):
    """As a keyboard user: the row lies below the fold, and Tab brings it
    into view."""
    client.press(client.find("Settings", "push button"))
    client.grab_focus(client.find("Language"))
    def on_row():
        node = client.focused()
        return node is not None and d.name(node) == "Speed test"
    for _ in range(40):
        client.key("Tab")
        try:
            d.wait(on_row, 1.0, "the speed test row to take the focus")
            break
        except d.DriverError:
            continue
    # Qt 6.4 reports the row by its own role (a list item), not the button
    # role it is given.
    client.press(client.find("Speed test"))


def figures(node):
    download, upload = RESULT.match(d.name(node)).groups()
    return float(download), float(upload)


def open_history(client):
    # The tab offers focus only over the bus; Space then selects it.
    client.grab_focus(client.find("History", "page tab"))
    client.key("space")


def run_once(stack):
    prefer_listener_mode(stack)
    client = stack.start_client(env={"KORVEX_SIM_SPEED_MBPS": PACE_MBPS})
    sign_in(client)
    client.press(client.find("Power", "push button"))
    client.find("Power", "push button", description="Connected")

    open_speed_test(client)
    client.press(client.find("Start", "push button"))
    result = client.find(RESULT, "label", timeout=RUN_SECONDS)
    download, upload = figures(result)
    expect(download > 0 and upload > 0, "the leaderboard reads %r" % d.name(result))
    client.find(re.compile(r"^1\. .+"), "list item")

    open_history(client)
    client.find(HISTORY_ENTRY)
    client.stop()
    return download, upload


def history_after_restart(stack, measured):
    client = stack.start_client()
    open_speed_test(client)
    open_history(client)
    client.find(HISTORY_ENTRY)
    kept = figures(client.find(RESULT, "label"))
    expect(kept == measured, "the history reads %s after a restart, not %s" % (kept, measured))
    client.stop()


def main():
    with d.Stack() as stack:
        measured = run_once(stack)
        history_after_restart(stack, measured)


if __name__ == "__main__":
    d.run_in_session(main)
