"""An update offered on the connect page, put off with "Later", stays put off
after a restart, even once the user asks for a check again and the settings
row tells of the same release."""

import re

import atspi_driver as d
from test_e2e_first_session import expect, sign_in
from test_e2e_locations import dev
from test_e2e_speed_test import open_settings_row

VERSION = "9.9.0"
BANNER = "Version v%s available" % VERSION



def main():
    with d.Stack() as stack:
        dev(stack, "PUT", "/_dev/update", {"version": VERSION, "url": ""})
        client = stack.start_client()
        sign_in(client)
        client.find(re.compile(r"^Exit: "), "label", timeout=30)
        client.find(BANNER, "push button", timeout=30)
        client.press(client.find("Later", "push button"))
        client.absent(BANNER, "push button")
        client.stop()

        restarted = stack.start_client()
        restarted.find(re.compile(r"^Exit: "), "label", timeout=30)
        # A check of the user's own finds the same release again.
        open_settings_row(restarted, "Check for updates")
        check = restarted.find("Check for updates")
        d.wait(lambda: d.description(check) == BANNER, d.DEFAULT_TIMEOUT, "the settings row to offer v" + VERSION)
        restarted.press(restarted.find("Servers", "push button"))
        restarted.find(re.compile(r"^Exit: "), "label")
        expect(not restarted.matching(BANNER, "push button", None), "the put-off release is offered again")


if __name__ == "__main__":
    d.run_in_session(main)
