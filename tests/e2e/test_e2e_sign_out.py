"""Signing out from the account page as a screen reader user would, while
the tunnel takes its time to stop and the user moves on to another page: the
sign-out still runs to its end. After a restart the sign-in screen shows, and
no configuration, selection or managed key of the account is stored, and no
token or pre-shared key is in any file of the home."""

import json
import os
import re

import atspi_driver as d
from test_e2e_first_session import account_action, check_no_secrets, expect, sign_in

# Long enough that the page is left well before the tunnel has stopped.
STOP_DELAY_MS = "4000"
ACCOUNT_KEYS = ("saved_configs", "active_config_index", "managed_config_keys", "favorite_configs",
                "korvex.account.access_token", "korvex.account.refresh_token",
                "korvex.account.config_cache")


def stored_preferences(stack):
    path = os.path.join(stack.home, ".config", "korvex", "preferences.json")
    if not os.path.exists(path):
        return {}
    with open(path) as stored:
        return json.load(stored)


def sign_out_and_walk_away(client):
    account_action(client, "Sign out")
    client.find("Sign out?", "heading")
    # The dialog's own button, after the page's tile of the same name.
    client.press(client.matching("Sign out", "push button", None)[-1])
    client.press(client.find("Settings", "push button"))
    client.find("Sign in", "push button", timeout=30)


def main():
    with d.Stack() as stack:
        client = stack.start_client(env={"KORVEX_SIM_STOP_DELAY_MS": STOP_DELAY_MS})
        sign_in(client)
        client.find(re.compile(r"^Exit: "), "label")
        client.press(client.find("Power", "push button"))
        client.find("Power", "push button", description="Connected")
        expect("saved_configs" in stored_preferences(stack), "the account's servers were never stored")

        sign_out_and_walk_away(client)
        client.stop()
        left = sorted(key for key in stored_preferences(stack) if key in ACCOUNT_KEYS)
        expect(not left, "stored after the sign-out: %s" % left)

        restarted = stack.start_client()
        restarted.find("Sign in", "push button")
        expect(not restarted.matching("Power", "push button", None), "the main screen came back")
        restarted.stop()
        left = sorted(key for key in stored_preferences(stack) if key in ACCOUNT_KEYS)
        expect(not left, "stored after the restart: %s" % left)
        check_no_secrets(stack, [line for c in stack.clients for line in c.lines])


if __name__ == "__main__":
    d.run_in_session(main)
