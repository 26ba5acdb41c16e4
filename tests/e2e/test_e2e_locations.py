"""The Routes page with the real client, engine and account server, driven
over the accessibility bus: the latency probes show the account server's
simulated distances; choosing a country while connected refreshes the
config, then stops the tunnel and starts it on the new country's server, in
that order; and a DNS resolver chosen in the network view while connected
reaches the running engine."""

import json
import os
import re
import time
import urllib.request

import atspi_driver as d
from test_e2e_first_session import expect, sign_in

# The account server's nodes answer after these simulated distances (ms).
NEAR = ("Germany", 14)
# Below the fold: reached as a keyboard user reaches it.
FAR = ("Kazakhstan", 88)
MOVE_TO = ("Netherlands", "nl")
# Config requests are held until released, long enough to look at the tunnel
# meanwhile.
HELD_CONFIG_MS = 20000
LATENCY = re.compile(r", (\d+) ms(,|$)")


def dev(stack, method, path, body=None):
    base = stack.devserver_url[: -len("/api")]
    data = None if body is None else json.dumps(body).encode()
    request = urllib.request.Request(base + path, data=data, method=method,
                                     headers={"Content-Type": "application/json"})
    with urllib.request.urlopen(request, timeout=10) as answer:
        text = answer.read()
    return json.loads(text) if text else None


class EngineLog:
    """The engine's own log in the client's home: the lines written since
    the last mark."""

    def __init__(self, stack):
        self.path = os.path.join(stack.home, ".local/state/korvex/korvex.log")
        self.offset = 0

    def mark(self):
        self.offset = os.path.getsize(self.path) if os.path.exists(self.path) else 0

    def since_mark(self):
        if not os.path.exists(self.path):
            return []
        with open(self.path, encoding="utf-8", errors="replace") as log:
            log.seek(self.offset)
            return log.read().splitlines()


def index_of(lines, text):
    return next((i for i, line in enumerate(lines) if text in line), -1)


def connect(client):
    client.press(client.find("Power", "push button"))
    client.find("Power", "push button", description="Connected", timeout=30)


def measured_latency(client, country):
    def measured():
        nodes = client.matching(country, "push button", None)
        match = nodes and LATENCY.search(d.description(nodes[0]))
        return match and int(match.group(1))
    return d.wait(measured, 30, "a latency for %s" % country)


def tab_to(client, start, target):
    """As a keyboard user: from one country down the list to another."""
    client.grab_focus(client.find(start, "push button"))
    def on_target():
        node = client.focused()
        return node is not None and d.name(node) == target
    for _ in range(60):
        if on_target():
            return
        client.key("Tab")
        try:
            d.wait(on_target, 0.5, "focus on %s" % target)
            return
        except d.DriverError:
            continue
    raise d.DriverError("Tab never reached %s" % target)


def probes_show_distances(client):
    client.press(client.find("Refresh pings", "push button"))
    # The button is back once every probe has ended.
    client.find("Refresh pings", "push button", timeout=30)
    near = measured_latency(client, NEAR[0])
    tab_to(client, NEAR[0], FAR[0])
    far = measured_latency(client, FAR[0])
    expect(near >= NEAR[1], "%s measured %d ms, under its %d ms" % (NEAR[0], near, NEAR[1]))
    expect(far >= FAR[1], "%s measured %d ms, under its %d ms" % (FAR[0], far, FAR[1]))
    expect(far > near, "%s (%d ms) is not farther than %s (%d ms)" % (FAR[0], far, NEAR[0], near))


def config_held(stack):
    return dev(stack, "GET", "/_dev/faults")["waiting"] > 0


def move_while_connected(stack, client, engine_log):
    country, code = MOVE_TO
    dev(stack, "DELETE", "/_dev/requests")
    # Every config request (the selection's own refresh and the view's) is
    # held, then answered as usual once released.
    dev(stack, "POST", "/_dev/faults", {"path": "/v1/me/config", "method": "GET",
                                        "delay_ms": HELD_CONFIG_MS, "times": 0})
    engine_log.mark()
    client.press(client.find(country, "push button"))
    d.wait(lambda: config_held(stack), 10, "the config request to reach the server")
    time.sleep(1.0)
    expect(index_of(engine_log.since_mark(), "tunnel stopped") < 0,
           "the tunnel stopped before the new config arrived")
    dev(stack, "DELETE", "/_dev/faults")

    def restarted():
        lines = engine_log.since_mark()
        return index_of(lines, "tunnel up") >= 0 and lines
    lines = d.wait(restarted, 30, "the tunnel to start again")
    stopped, started = index_of(lines, "tunnel stopped"), index_of(lines, "tunnel start:")
    expect(0 <= stopped < started, "the engine did not stop, then start: %r" % lines)
    # Connected pages other than the connect page carry no status strip.
    client.press(client.find("Servers", "push button"))
    client.find("Power", "push button", description="Connected", timeout=30)

    requests = dev(stack, "GET", "/_dev/requests")["requests"]
    configs = [r for r in requests if r["method"] == "GET" and r["path"] == "/v1/me/config"]
    expect(configs and configs[0]["query"].get("country") == code,
           "the config was not asked for %s: %r" % (code, configs))
    return lines[started]


def dns_reaches_engine(client, engine_log):
    client.press(client.find("Routes", "push button"))
    client.press(client.find("Network", "push button"))
    engine_log.mark()
    # Qt 6.4 reports the row by its own role (a list item); the push button
    # of that name is its help.
    client.press(client.find("DNS", "list item"))
    client.press(client.find("Quad9 (9.9.9.9) — malware filter", "list item"))
    d.wait(lambda: index_of(engine_log.since_mark(), "DNS upstream set to 9.9.9.9:53") >= 0, 20,
           "the engine to take the new resolver")


def main():
    with d.Stack() as stack:
        client = stack.start_client()
        sign_in(client)
        connect(client)
        engine_log = EngineLog(stack)
        first_start = [line for line in engine_log.since_mark() if "tunnel start:" in line][-1]

        client.press(client.find("Routes", "push button"))
        probes_show_distances(client)
        moved_start = move_while_connected(stack, client, engine_log)
        expect(moved_start.split("server=")[1].split()[0] != first_start.split("server=")[1].split()[0],
               "the tunnel started on the same server again: %s" % moved_start)
        dns_reaches_engine(client, engine_log)
        client.stop()


if __name__ == "__main__":
    d.run_in_session(main)
