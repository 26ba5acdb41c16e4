"""The app lock as a screen reader user meets it. A PIN set in the security
settings locks the next start: the lock screen is then all the accessibility
tree holds, nothing of the main screen. A wrong PIN, then the right one,
unlocks; with the "immediately" policy, focus leaving the window and coming
back locks again. Forgetting the PIN signs out. The PIN, its digest and its
salt are in no output and no plain file."""

import glob
import os
import re
import subprocess

import atspi_driver as d
from test_e2e_first_session import check_no_secrets, expect, sign_in

PIN = "759146"
WRONG = "147147"
# What a locked window must not hand to anyone walking its tree.
MAIN_SCREEN = ["Connect", "Routes", "Account", "Settings", "Power", "Sync now", "Sign out", "Lock now",
               re.compile(r"^Exit: ")]


def set_pin(client):
    client.press(client.find("Settings", "push button"))
    client.press(client.find("App lock", "list item"))
    client.find("Security", "heading")
    client.toggle(client.find("App lock", "check box"))
    for step in ("Set a PIN", "Confirm PIN"):
        client.find(step, "heading")
        client.type_text(client.find(role="password text"), PIN)
        client.key("Return")
    client.find("App lock enabled")
    client.find("Change PIN", "list item")


def press_digits(client, digits):
    for digit in digits:
        client.press(client.find(digit, "push button"))


def expect_locked_alone(client):
    client.find("Enter PIN", "heading")
    client.find("Forgot PIN?", "push button")
    shown = [str(item) for item in MAIN_SCREEN if client.anywhere(item)]
    expect(not shown, "behind the lock screen: %s" % shown)
    title = subprocess.run(["xdotool", "getwindowname", client._window_id(10)], capture_output=True,
                           text=True, timeout=10).stdout.strip()
    expect(title == "Korvex", "the window's title tells more than the name: %r" % title)


def leave_and_come_back(client):
    """Another window takes the focus, then the client's gets it back."""
    other = subprocess.Popen(["xmessage", "-geometry", "+600+10", "elsewhere"])
    try:
        # xmessage names no process on its window; its class finds it.
        found = d.wait(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "Xmessage"],
                                              capture_output=True, text=True, timeout=10).stdout.split(),
                       d.DEFAULT_TIMEOUT, "the other window")
        frame = client.find("Korvex", "frame")
        subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], check=True, timeout=10)
        d.wait(lambda: not frame.get_state_set().contains(d.Atspi.StateType.ACTIVE), d.DEFAULT_TIMEOUT,
               "the client's window to lose the focus")
        subprocess.run(["xdotool", "windowfocus", "--sync", client._window_id(10)], check=True, timeout=10)
    finally:
        other.terminate()
        other.wait(10)


def check_pin_kept_secret(stack):
    output = "\n".join(line for client in stack.clients for line in client.lines)
    expect(PIN not in output and WRONG not in output, "a PIN in the client's output")
    for path in glob.glob(os.path.join(stack.home, "**", "*"), recursive=True):
        if not os.path.isfile(path) or "secrets" in os.path.basename(path):
            continue
        with open(path, "rb") as stored:
            content = stored.read().decode("utf-8", "replace")
        expect("lock_pin_hash" not in content or path.endswith(".0600"),
               "the PIN's digest in the plain file %s" % path)
        expect(PIN not in content, "the PIN in %s" % path)


def main():
    with d.Stack() as stack:
        client = stack.start_client()
        sign_in(client)
        client.find("Power", "push button", timeout=30)
        set_pin(client)
        client.stop()

        locked = stack.start_client()
        expect_locked_alone(locked)
        press_digits(locked, WRONG)
        locked.find("Wrong PIN")
        expect_locked_alone(locked)
        press_digits(locked, PIN)
        locked.find("Power", "push button", timeout=30)

        leave_and_come_back(locked)
        expect_locked_alone(locked)
        press_digits(locked, PIN)
        locked.find("Power", "push button", timeout=30)
        locked.stop()

        forgetting = stack.start_client()
        forgetting.press(forgetting.find("Forgot PIN?", "push button"))
        forgetting.find("Reset app lock?", "heading")
        forgetting.press(forgetting.find("Sign out and reset", "push button"))
        forgetting.find("Sign in", "push button", timeout=30)
        forgetting.stop()

        check_pin_kept_secret(stack)
        check_no_secrets(stack, [line for c in stack.clients for line in c.lines])


if __name__ == "__main__":
    d.run_in_session(main)
