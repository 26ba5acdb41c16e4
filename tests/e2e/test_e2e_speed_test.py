"""A speed test run from its screen, through the tunnel's SOCKS listener to
the development engine's in-tunnel endpoint, driven over the accessibility
bus: the result reaches the leaderboard and the history, and the history is
still there after a restart. A run stopped during its download leaves the
next run alone: that one is "Done" only with its own figure. In desktop VPN
mode, in a network with loopback only, the test still reaches the
development engine's endpoint and never the host's routes."""

import json
import os
import re

import atspi_driver as d
from test_e2e_first_session import expect, prefer_listener_mode, sign_in

# A paced endpoint keeps the run short and its figure known.
PACE_MBPS = "200"
RESULT = re.compile(r"^Download: (\d+\.\d) Mbps\nUpload: (\d+\.\d) Mbps")
RUN_SECONDS = 120.0
# The server and the time of the run (Qt 6.4 reports the card as a panel).
HISTORY_ENTRY = re.compile(r"^.+, \d{4}-\d\d-\d\d \d\d:\d\d$")


def open_settings_row(client, row):
    """As a keyboard user: the row lies below the fold, and Tab brings it
    into view."""
    client.press(client.find("Settings", "push button"))
    client.grab_focus(client.find("Language"))
    def on_row():
        node = client.focused()
        return node is not None and d.name(node) == row
    for _ in range(40):
        client.key("Tab")
        try:
            d.wait(on_row, 1.0, "the %s row to take the focus" % row)
            break
        except d.DriverError:
            continue
    # Qt 6.4 reports the row by its own role (a list item), not the button
    # role it is given.
    client.press(client.find(row))


def open_speed_test(client):
    open_settings_row(client, "Speed test")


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
    stop_and_run_again(client)

    open_history(client)
    client.find(HISTORY_ENTRY)
    newest = figures(client.find(RESULT, "label"))
    client.stop()
    return newest


def stop_and_run_again(client):
    """Stopped during its download and started again at once: the stopped
    run ends in the background (its result is still listed), and the new
    run is done only when its own result is in."""
    client.find("Run", "page tab")
    client.press(client.find("Start", "push button"))
    client.find("Measuring download…", "label", timeout=RUN_SECONDS)
    client.press(client.find("Stop", "push button"))
    client.find("Ready", "label")
    client.press(client.find("Start", "push button"))
    client.find("Stop", "push button")
    client.find("Done", "label", timeout=RUN_SECONDS)
    rows = [d.name(node) for node in client.matching(re.compile(r"^\d+\. "), "list item", None)]
    expect(len(rows) == 2, "done with %s in the leaderboard, not both runs" % rows)
    results = client.matching(RESULT, "label", None)
    expect(len(results) == 2 and all(figures(node)[0] > 0 for node in results),
           "the leaderboard reads %s" % [d.name(node) for node in results])


def loopback_only():
    """This session's network has no way out: only the loopback interface."""
    # /proc/net/dev belongs to the network namespace (/sys/class/net does not).
    with open("/proc/net/dev") as devices:
        names = [line.split(":")[0].strip() for line in devices.readlines()[2:]]
    return names == ["lo"]


def desktop_vpn_run(stack):
    """The desktop VPN start of the development engine, with no route out of
    this network: the figure comes from its endpoint through its loopback
    listener."""
    if not loopback_only():
        print("test_e2e_speed_test: no loopback-only network here; the desktop VPN run is skipped",
              flush=True)
        return
    path = os.path.join(stack.home, ".config", "korvex", "preferences.json")
    with open(path) as stored:
        preferences = json.load(stored)
    preferences["desktop_vpn"] = "b:true"
    with open(path, "w") as out:
        json.dump(preferences, out)
    client = stack.start_client(env={"KORVEX_SIM_SPEED_MBPS": PACE_MBPS})
    client.press(client.find("Power", "push button"))
    client.find("Power", "push button", description="Connected")
    open_speed_test(client)
    client.press(client.find("Start", "push button"))
    result = client.find(re.compile(r"^(Download: \d|[^\n]*(unreachable|refused|failed))"), "label",
                         timeout=RUN_SECONDS)
    expect(RESULT.match(d.name(result)), "the desktop VPN run reads %r" % d.name(result))
    download, upload = figures(result)
    expect(download > 0 and upload > 0, "the desktop VPN run reads %r" % d.name(result))
    expect(any("desktop VPN mode, SOCKS5 listening on 127.0.0.1:" in line for line in engine_log(stack)),
           "the development engine did not start in desktop VPN mode")
    client.stop()


def engine_log(stack):
    path = os.path.join(stack.home, ".local", "state", "korvex", "korvex.log")
    with open(path, encoding="utf-8", errors="replace") as log:
        return log.read().splitlines()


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
        desktop_vpn_run(stack)


if __name__ == "__main__":
    d.run_in_session(main)
