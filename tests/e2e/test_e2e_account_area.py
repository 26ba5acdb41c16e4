"""The account area as a screen reader user goes through it, against the
development account server: a device removed and a session ended (each
asked first), a valid and an already used promo code, the billing pages
opened in the browser through the one-time hand-off (a stand-in browser
records the address), and the usage figures read off the bus, matching what
the server reports."""

import json
import os
import re
import stat
import tempfile
import urllib.request

import atspi_driver as d
from test_e2e_first_session import DEMO_EMAIL, DEMO_PASSWORD, check_no_secrets, expect, server_state, sign_in


def stand_in_browser():
    """A folder holding an `xdg-open` that only writes down what it was asked
    to open, and the file it writes to. Kept outside the client's home: the
    hand-off address is a one-time sign-in."""
    folder = tempfile.mkdtemp(prefix="korvex-e2e-browser-")
    record = os.path.join(folder, "opened.txt")
    script = os.path.join(folder, "xdg-open")
    with open(script, "w") as out:
        out.write('#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s"\n' % record)
    os.chmod(script, stat.S_IRWXU)
    return folder, record


def demo_account(stack):
    return [a for a in server_state(stack)["accounts"] if a.get("email") == DEMO_EMAIL][0]


def confirm(client, button):
    """The confirming button of the dialog just opened: the last one so named."""
    client.press(client.matching(button, "push button", None)[-1])


def remove_device(client, stack):
    client.press(client.find("My devices", "push button"))
    client.find("My devices", "heading")
    client.press(client.find("Remove", "push button", description="Office PC"))
    client.find("Remove this device?", "heading")
    client.find(re.compile(r"^The record for Office PC will be removed"), "label")
    confirm(client, "Remove")
    client.find("Device removed", "alert")
    d.wait(lambda: "Office PC" not in [dev["name"] for dev in demo_account(stack)["devices"]], 10,
           "the device leaving the account")
    client.press(client.find("Back", "push button"))


def end_session(client, stack):
    client.press(client.find("Active sessions", "push button"))
    client.find("Active sessions", "heading")
    client.press(client.find("End", "push button", description="MacBook Air"))
    client.find("End this session?", "heading")
    confirm(client, "End")
    client.find("Session ended", "alert")
    d.wait(lambda: "MacBook Air" not in [s["device_label"] for s in demo_account(stack)["sessions"]], 10,
           "the session ending")
    client.press(client.find("Back", "push button"))


def redeem(client, code, outcome):
    field = client.find("Promo code", "text")
    client.type_text(field, code)
    client.key("Return")
    client.find(outcome, "label", timeout=20)


def subscription(client, record):
    client.press(client.find("Manage subscription", "push button"))
    client.find("Subscription", "heading")
    client.find("ACTIVE", "label")
    client.find(re.compile(r"^Your subscription ends in 5 day\(s\)"), "label")
    redeem(client, "WELCOME30", "Promo applied — 30 day(s) added.")
    redeem(client, "SPRING7", "You've already redeemed this code.")
    # The account page's tile has the same name: the screen's button is the last.
    client.press(client.matching("Manage subscription", "push button", None)[-1])
    d.wait(lambda: os.path.exists(record) and open(record).read().strip(), 15, "the browser being asked")
    with open(record) as opened:
        urls = opened.read().split()
    expect(len(urls) == 1, "the browser was asked %d times" % len(urls))
    expect(re.match(r"^http://127\.0\.0\.1:\d+/app/handoff\?code=\S+$", urls[0]), "opened: %s" % urls[0][:40])
    client.press(client.find("Back", "push button"))


def format_bytes(n):
    if n < 1:
        return "0 B"
    value, unit = float(n), 0
    while value >= 1024 and unit < 4:
        value /= 1024
        unit += 1
    decimals = 0 if value >= 100 else 1 if value >= 10 else 2
    return "%.*f %s" % (decimals, value, ["B", "KB", "MB", "GB", "TB"][unit])


def usage_from_server(stack):
    """What the server reports for the demo account's last seven days, asked
    from another device (the removal above made room for one)."""
    api = stack.devserver_url

    def call(method, path, body=None, token=None):
        headers = {"Content-Type": "application/json"}
        if token:
            headers["Authorization"] = "Bearer " + token
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(api + path, data=data, method=method, headers=headers)
        with urllib.request.urlopen(request, timeout=10) as answer:
            return json.loads(answer.read())

    session = call("POST", "/v1/auth/login", {"email": DEMO_EMAIL, "password": DEMO_PASSWORD,
                                              "device_label": "e2e", "language": "en", "referral_code": "",
                                              "device_id": "e2e-usage-reader", "platform": "linux",
                                              "hw_id_kind": "machine_id"})
    token = session["access_token"]
    return call("GET", "/v1/me/usage?period=7d", token=token), call("GET", "/v1/me/usage/by-node?period=7d",
                                                                     token=token)


def usage(client, stack):
    report, nodes = usage_from_server(stack)
    client.press(client.find("Usage", "push button"))
    client.find("Plan usage", "heading")
    total = format_bytes(report["total_bytes"])
    if report.get("quota_remaining", -1) < 0:
        context = "in the last 7d"
    else:
        context = "of " + format_bytes(report["total_bytes"] + report["quota_remaining"])
    client.find("%s %s" % (total, context), "label")
    points = [p for p in report.get("series", [])]
    expect(points, "the server reported no traffic over time")
    client.find(format_bytes(points[-1]["bytes"]), "label")
    busiest = max(nodes["rows"], key=lambda r: r["bytes_up"] + r["bytes_down"])
    label = busiest["hostname"] or busiest["node_id"]
    if busiest["region"]:
        label += " · " + busiest["region"]
    client.find("%s: %s" % (label, format_bytes(busiest["bytes_up"] + busiest["bytes_down"])), "label")


def main():
    browser, record = stand_in_browser()
    with d.Stack() as stack:
        env = {"PATH": browser + os.pathsep + os.environ.get("PATH", "")}
        for unwanted in ("BROWSER", "DEFAULT_BROWSER"):
            env[unwanted] = ""
        client = stack.start_client(env=env)
        sign_in(client)
        client.find(re.compile(r"^Exit: "), "label", timeout=30)
        client.press(client.find("Account", "push button"))
        remove_device(client, stack)
        end_session(client, stack)
        subscription(client, record)
        usage(client, stack)

        client.stop()
        output = [line for c in stack.clients for line in c.lines]
        check_no_secrets(stack, output)
        expect(not any("/app/handoff" in line for line in output), "the hand-off address was printed")


if __name__ == "__main__":
    d.run_in_session(main)
