"""A ticket from the first word to the team's answer, as a screen reader user
files it: the support form from the account page with the recent log
attached, the team answering it (the development server's stand-in for the
support desk), the answer in the ticket's thread, and a reply under it. No
secret of the log or of the session is left in any output line or plain
file."""

import os
import re

import atspi_driver as d
from test_e2e_first_session import account_action, check_no_secrets, expect, sign_in
from test_e2e_locations import dev

DESCRIPTION = "The tunnel drops every few minutes on the hotel network"
ANSWER = "Thanks for the log: please try the Frankfurt 2 server."
REPLY = "Frankfurt 2 holds fine"
LOG_SECRET = "psk=e2e-secret-key-123"


def write_log(stack):
    folder = os.path.join(stack.home, ".local", "state", "korvex")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "korvex.log"), "a") as log:
        for number in range(1, 41):
            log.write("[engine] line %d\n" % number)
        log.write("[engine] handshake with %s\n" % LOG_SECRET)


def file_ticket(client):
    account_action(client, "Support")
    client.find("Contact support", "heading")
    client.type_text(client.find("Description", "text"), DESCRIPTION)
    attach = client.find("Attach recent logs", "check box")
    expect(attach.get_state_set().contains(d.Atspi.StateType.CHECKED), "logs are not attached by default")
    client.press(client.find("Submit", "push button"))
    client.find("Ticket received", "heading", timeout=20)
    client.press(client.find("Close", "push button"))
    # The form has done its job and goes away.
    client.absent("Contact support", "heading")


def main():
    with d.Stack() as stack:
        write_log(stack)
        client = stack.start_client()
        sign_in(client)
        client.find(re.compile(r"^Exit: "), "label", timeout=30)
        file_ticket(client)

        tickets = dev(stack, "GET", "/_dev/support/tickets")["tickets"]
        mine = [t for t in tickets if t["subject"] == "[Connection] " + DESCRIPTION]
        expect(len(mine) == 1, "the ticket did not arrive once: %s" % [t["subject"] for t in tickets])
        ticket = mine[0]
        expect(ticket["log_lines"] >= 40, "the log tail did not come along: %s" % ticket["log_lines"])
        expect(ticket["context"].get("platform") == "linux", "context: %s" % ticket["context"])
        expect(not ticket["anonymous"], "the ticket went out anonymous")
        requests = dev(stack, "GET", "/_dev/requests")["requests"]
        expect(any(r["path"] == "/v1/support/tickets" and r["method"] == "POST" for r in requests),
               "no ticket request recorded")
        dev(stack, "POST", "/_dev/support/tickets/%s/answer" % ticket["id"], {"body": ANSWER})

        client.press(client.find("My tickets", "push button"))
        client.press(client.find("[Connection] " + DESCRIPTION, "push button"))
        client.find("#%d — [Connection] %s" % (ticket["number"], DESCRIPTION), "heading")
        client.find("Support: " + ANSWER, "label")
        client.find("In progress", "label")

        client.type_text(client.find("Write a reply…", "text"), REPLY)
        client.press(client.find("Send", "push button"))
        client.find("You: " + REPLY, "label", timeout=20)
        thread = [t for t in dev(stack, "GET", "/_dev/support/tickets")["tickets"] if t["id"] == ticket["id"]][0]
        expect(thread["messages"][-1]["body"] == REPLY, "the reply did not arrive")

        client.stop()
        output = [line for c in stack.clients for line in c.lines]
        expect(not any(LOG_SECRET in line for line in output), "the log secret was printed")
        check_no_secrets(stack, output)


if __name__ == "__main__":
    d.run_in_session(main)
