"""The sign-in and main screens as a screen reader and a keyboard user meet
them, over the accessibility bus: every control has a name and a role, Tab
reaches it, Enter or Space uses it, its accessible action works, errors are
announced, and the password never travels over the bus in clear."""

import json
import os
import re

import atspi_driver as d

PASSWORD = "Tr0ub4dor&3-secret"
# As Qt 6.4 exposes them: a control's own role wins over the one the QML
# sets, and a password field's name is dropped (its placeholder describes it).
LOGIN_CONTROLS = [("Sign in", "push button"), ("Sign up", "push button"), ("Email", "text"),
                  ("", "password text"), ("Show password", "push button")]
BANNER_TEXT = "Traffic blocked. Tunnel is off and kill switch is active."
MAIN_CONTROLS = [("Servers", "push button"), ("Settings", "push button"), ("Power", "push button")]


def expect(condition, message):
    if not condition:
        raise d.DriverError(message)


def tab_cycle(client, wanted, limit=40):
    """Tabs through the window until every wanted (name, role) had the focus."""
    missing = set(wanted)
    for _ in range(limit):
        client.key("Tab")
        focus = d.wait(client.focused, 5, "a focused control")
        missing.discard((d.name(focus), d.role(focus)))
        if not missing:
            return
    raise d.DriverError("Tab never reached %s" % sorted(missing))


def focus_by_tab(client, name, role, limit=40):
    for _ in range(limit):
        focus = client.focused()
        if focus is not None and (d.name(focus), d.role(focus)) == (name, role):
            return focus
        client.key("Tab")
        d.wait(client.focused, 5, "a focused control")
    raise d.DriverError("Tab never reached %s %r" % (role, name))


def check_password_stays_off_the_bus(client):
    field = password_field(client)
    mark = len(client.events)
    client.type_text(field, PASSWORD)
    d.wait(lambda: len(d.text(field) or "") == len(PASSWORD), 10, "the typed password's length")
    expect(d.text(field) == "\u2022" * len(PASSWORD), "the password field reads %r over the bus" % d.text(field))
    expect(PASSWORD not in d.name(field) + d.description(field), "the password is in the field's name")
    heard = "".join(str(event[5]) for event in client.events[mark:])
    expect(not any(part in heard for part in ("Tr0ub", "secret", "4dor")),
           "typing sent the password over the bus: %r" % heard[:80])

    # Shown on screen by the eye button, it may be read; hidden again, not.
    client.key("Tab")
    eye = client.focused()
    expect(d.name(eye) == "Show password", "after the password comes %s" % d.node_info(eye))
    client.key("space")
    client.find("Hide password", "push button")
    d.wait(lambda: d.text(field) == PASSWORD, 10, "the shown password")
    client.key("Return")
    client.find("Show password", "push button")
    d.wait(lambda: d.text(field) == "\u2022" * len(PASSWORD), 10, "the password hidden again")


def password_field(client):
    return client.find(role="password text", description="Password")


def check_login_screen(client):
    for name, role in LOGIN_CONTROLS:
        client.find(name, role)
    tab_cycle(client, LOGIN_CONTROLS)
    check_password_stays_off_the_bus(client)

    client.type_text(client.find("Email", "text"), "demo@korvex.dev")
    mark = len(client.events)
    client.grab_focus(password_field(client))
    client.key("Return")
    client.wait_event("object:state-changed:showing", role="alert", name="Wrong email or password.", since=mark)

    # The tabs, through their accessible action: switching removes the error.
    client.press(client.find("Sign up", "push button"))
    client.find("Create account", "push button")
    client.absent("Wrong email or password.", "alert")
    client.press(client.find("Sign in", "push button"))


def sign_in(client):
    field = password_field(client)
    client.grab_focus(field)
    client.key("ctrl+a", "BackSpace")
    d.wait(lambda: d.text(field) == "", 10, "the password field emptied")
    client.type_text(field, "korvex-demo-2026")
    client.key("Return")


def check_main_screen(client):
    for name, role in MAIN_CONTROLS:
        client.find(name, role)
    tab_cycle(client, MAIN_CONTROLS)

    # The kill-switch banner and its dialogs, by keyboard and by action.
    explain = client.find("What does this mean?", "push button")
    client.find(BANNER_TEXT, "label")
    client.press(explain)
    client.find("Kill switch is on", "heading")
    # The dialog's own button, after the banner's of the same name.
    client.press(client.matching("Disable temporarily", "push button", None)[-1])
    confirm = client.find("Disable kill switch", "push button")
    client.press(confirm)
    client.absent("What does this mean?", "push button")

    # Pages by keyboard: Space on one tab, Enter on the other.
    focus_by_tab(client, "Settings", "push button")
    client.key("space")
    client.absent("Power", "push button")
    focus_by_tab(client, "Servers", "push button")
    client.key("Return")
    client.find("Power", "push button")


def check_only_what_is_shown_is_on_the_bus(client):
    """A screen reader walking the tree meets nothing the window does not
    show: the kill-switch banner once it has gone, a help button on a row
    that has none."""
    for name in ("What does this mean?", BANNER_TEXT):
        left = client.anywhere(name)
        expect(not left, "the hidden banner is on the bus: %s" % [d.node_info(n) for n in left])
    client.press(client.find("Settings", "push button"))
    client.find("Language")
    helps = [d.name(node) for node in client.anywhere(None, "push button", "When to enable")]
    expect(helps, "no help button on the settings page at all")
    for row in ("Version", "Speed test"):
        expect(row not in helps, "a hidden help button named %r is on the bus" % row)
    client.press(client.find("Servers", "push button"))


def main():
    with d.Stack() as stack:
        folder = os.path.join(stack.home, ".config", "korvex")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "preferences.json"), "w") as out:
            json.dump({"kill_switch": "b:true"}, out)
        client = stack.start_client()
        check_login_screen(client)
        sign_in(client)
        check_main_screen(client)
        check_only_what_is_shown_is_on_the_bus(client)
        output = "\n".join(client.lines)
        expect(PASSWORD not in output and "korvex-demo-2026" not in output, "a password in the output")
        expect(re.search(r"first frame", output), "the client never drew")


if __name__ == "__main__":
    d.run_in_session(main)
