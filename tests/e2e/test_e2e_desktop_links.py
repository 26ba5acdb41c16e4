"""A server link opened on the desktop while the client runs, as the desktop
entry's handler does: a second launch with the link hands it to the running
client and ends. The client asks before adding the server, shows where it is
and never its key, adds nothing when the user cancels and adds it once the
user confirms."""

import os
import re
import subprocess

import atspi_driver as d
from test_e2e_first_session import expect, sign_in

KEY = "desk-link-secret"
CANCELLED = "korvex://desk-user-1:%s-1@cancel.example.org:443?tr=obfs" % KEY
ADDED = "korvex://desk-user-2:%s-2@links.example.org:8443?tr=obfs" % KEY


def open_link(stack, link):
    later = subprocess.run([os.environ["KORVEX_CLIENT_PATH"], link], env=stack.home_env(),
                           capture_output=True, text=True, timeout=60)
    expect(later.returncode == 0, "the second launch ended with %d" % later.returncode)
    expect("handed over" in later.stdout, "the second launch did not hand over: %s" % later.stdout)
    expect(KEY not in later.stdout + later.stderr, "the second launch printed the link's key")


def main():
    with d.Stack() as stack:
        client = stack.start_client()
        sign_in(client)
        client.find(re.compile(r"^Exit: "), "label", timeout=30)

        open_link(stack, CANCELLED)
        client.find("Add this server?", "heading", timeout=20)
        client.find("cancel.example.org:443")
        client.press(client.find("Cancel", "push button"))
        client.find("Power", "push button")
        expect(not client.matching("Add this server?", "heading", None), "the question stayed")

        open_link(stack, ADDED)
        client.find("links.example.org:8443", timeout=20)
        client.press(client.find("Add server", "push button"))
        client.find("Server added from link", timeout=20)
        client.stop()
        printed = "\n".join(line for c in stack.clients for line in c.lines)
        expect(KEY not in printed, "the client printed a link's key")


if __name__ == "__main__":
    d.run_in_session(main)
