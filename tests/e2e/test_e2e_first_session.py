"""A new user's first session with the real client, engine and account
server, driven over the accessibility bus as a screen reader user would:
sign in with the demo account, see its server on the connect page, connect,
watch uptime and traffic move, see the status strip on another page,
disconnect, and restart straight onto the main screen. Afterwards no token,
password or pre-shared key may be found in any output line or plain file."""

import json
import os
import re
import socket

import atspi_driver as d

DEMO_EMAIL = "demo@korvex.dev"
DEMO_PASSWORD = "korvex-demo-2026"
# Starts wait this long, so that the strip of another page can be seen
# while the tunnel comes up.
START_DELAY_MS = "6000"
LISTEN = ("127.0.0.1", 10800)  # the managed configuration's SOCKS listener
UPTIME = re.compile(r"^\d{2,}:\d{2}:\d{2}$")
TRAFFIC = re.compile(r"^↑ (.+)     ↓ (.+)$")


def expect(condition, message):
    if not condition:
        raise d.DriverError(message)


def prefer_listener_mode(stack):
    # Traffic can only flow, and be counted, through the engine's own
    # listener; the desktop VPN start has none.
    folder = os.path.join(stack.home, ".config", "korvex")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "preferences.json"), "w") as out:
        json.dump({"desktop_vpn": "b:false"}, out)


def sign_in(client):
    client.type_text(client.find("Email", "text"), DEMO_EMAIL)
    client.type_text(client.find(role="password text", description="Password"), DEMO_PASSWORD)
    # Enter in the password field submits, as the sign-in button does.
    client.key("Return")


def account_action(client, action):
    """Presses a control of the account page, which may lie below the fold:
    from the page's first tile, Tab brings it into view."""
    client.press(client.find("Account", "push button"))
    first = client.find("Manage subscription", "push button")
    client.press(client.reach(action, "push button", start=first))


def account_server(client):
    """The selected server as the connect page tells it: the trust card's exit
    (country code and host) and city, and the location chip that agrees."""
    exit_row = d.name(client.find(re.compile(r"^Exit: [A-Za-z]{2} · [0-9.]+$"), "label"))
    country, host = exit_row[len("Exit: "):].split(" · ")
    city = d.name(client.find(re.compile(r"^City: .+"), "label"))[len("City: "):]
    client.find("Auto · %s · %s" % (country.upper(), city), "push button")
    return host, country, city


def traffic_through_tunnel(devserver_url):
    """One HTTP exchange relayed by the tunnel's SOCKS listener."""
    host, port = re.match(r"http://([^:/]+):(\d+)/", devserver_url).groups()
    with socket.create_connection(LISTEN, timeout=10) as sock:
        sock.sendall(b"\x05\x01\x00")
        expect(sock.recv(2) == b"\x05\x00", "the listener refused the greeting")
        sock.sendall(b"\x05\x01\x00\x01" + socket.inet_aton(host) + int(port).to_bytes(2, "big"))
        expect(sock.recv(10)[:2] == b"\x05\x00", "the listener refused the CONNECT")
        sock.sendall(b"GET /_dev/health HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n")
        answer = b""
        while chunk := sock.recv(4096):
            answer += chunk
    expect(b'"ok":true' in answer, "no answer through the tunnel")


def wait_for_change(client, pattern, before):
    def changed():
        nodes = client.matching(pattern, "label", None)
        return nodes and d.name(nodes[0]) != before and d.name(nodes[0])
    return d.wait(changed, d.DEFAULT_TIMEOUT, "%s to change from %r" % (pattern.pattern, before))


def first_run(stack):
    prefer_listener_mode(stack)
    client = stack.start_client(env={"KORVEX_SIM_START_DELAY_MS": START_DELAY_MS})
    sign_in(client)

    power = client.find("Power", "push button")
    host, _, _ = server = account_server(client)

    # Connect, and follow the attempt from the Settings page: the strip tells
    # what is happening, and tapping it leads back.
    mark = len(client.events)
    client.press(power)
    client.press(client.find("Settings", "push button"))
    strip = client.find(re.compile(r"^Connecting\.\.\. · " + re.escape(host) + "$"), "push button")
    client.press(strip)
    client.find("Power", "push button", description="Connected")
    client.wait_event("object:state-changed:showing", role="alert", name="Connected", since=mark)

    uptime = d.name(client.find(UPTIME, "label"))
    wait_for_change(client, UPTIME, uptime)
    traffic = d.name(client.find(TRAFFIC, "label"))
    traffic_through_tunnel(stack.devserver_url)
    moved = wait_for_change(client, TRAFFIC, traffic)
    expect("—" not in moved, "traffic reads %r while connected" % moved)

    # Connected, the other pages carry no strip.
    client.press(client.find("Settings", "push button"))
    client.absent(re.compile(r"^Connecting"), "push button")
    client.press(client.find("Servers", "push button"))

    client.press(client.find("Power", "push button"))
    client.find("Not connected", "label")
    client.find(re.compile(r"^↑ —     ↓ —$"), "label")
    client.stop()
    return server


def second_run(stack, server):
    logins_before = login_requests(stack)
    client = stack.start_client()
    client.find("Power", "push button", description="Not connected")
    expect(not client.matching("Sign in", "push button", None), "the sign-in screen came back")
    expect(account_server(client) == server, "the restarted client shows another server")
    expect(login_requests(stack) == logins_before, "the restart signed in again")
    client.stop()


def login_requests(stack):
    return sum(1 for line in stack.devserver_lines() if "/auth/login" in line)


def server_state(stack):
    with open(stack.devserver_state) as state:
        return json.load(state)


def _walk(node, key=None):
    if isinstance(node, dict):
        for child_key, child in node.items():
            yield from _walk(child, child_key)
    elif isinstance(node, list):
        for child in node:
            yield from _walk(child, key)
    else:
        yield key, node


def secrets(stack):
    """The demo password and every token and pre-shared key the server issued."""
    found = {DEMO_PASSWORD}
    for key, value in _walk(server_state(stack)):
        if isinstance(value, str) and key and re.search(r"token|psk|secret", key) and len(value) >= 12:
            found.add(value)
    return found


def check_no_secrets(stack, clients_output):
    leaked = []
    known = secrets(stack)
    expect(len(known) > 2, "the server state names no tokens: %s" % sorted(known)[:3])
    texts = {"client output": "\n".join(clients_output), "devserver output": "\n".join(stack.devserver_lines())}
    for folder, _, files in os.walk(stack.home):
        for file_name in files:
            path = os.path.join(folder, file_name)
            with open(path, "rb") as stored:
                texts[path] = stored.read().decode("utf-8", "replace")
    for where, content in texts.items():
        leaked += ["%s in %s" % (secret[:4] + "…", where) for secret in known if secret in content]
    expect(not leaked, "secrets in the clear: %s" % leaked)


def main():
    with d.Stack() as stack:
        server = first_run(stack)
        second_run(stack, server)
        output = [line for client in stack.clients for line in client.lines]
        check_no_secrets(stack, output)


if __name__ == "__main__":
    d.run_in_session(main)
