"""The other ways in, driven over the accessibility bus as a screen reader
user would, against the real client and account server:

- an anonymous account is created, its passphrase saved to a file readable
  by the user alone, the account signed out and signed in again with what
  the file says;
- a "korvex://" server link copied from another program is pasted into the
  connect page's QR import, which adds the server and selects it;
- a second client shows a QR sign-in code; a screenshot of its window is
  opened in the first client's scanner as an image file, the first client
  approves it, and the second client is signed in.

Afterwards no passphrase, QR code, token or key of the imported link is in
any output line of the clients or in any file of their homes, the saved
passphrase file aside."""

import os
import re
import subprocess
import tempfile

import atspi_driver as d
from test_e2e_first_session import check_no_secrets, expect
from test_e2e_locations import dev
from test_e2e_routing_policy import sign_out

LINK_KEY = "e2e-link-key-7f3a9c51"
SERVER_LINK = "korvex://e2e-user:%s@link.example.org:8443?tr=obfs" % LINK_KEY


def create_passphrase_account(stack, client):
    client.press(client.find("Sign up", "push button"))
    client.find("Create account", "push button")
    client.press(client.find("Passphrase", "push button"))
    client.press(client.find("Generate", "push button"))
    number = d.name(client.find(re.compile(r"^Account number: "), "label"))[len("Account number: "):]
    phrase = d.name(client.find(re.compile(r"^Passphrase: "), "label"))[len("Passphrase: "):]
    expect(re.match(r"^[A-Z2-7]{4}-[A-Z2-7]{4}$", number), "account number %r" % number)
    client.press(client.find("Save as file", "push button"))
    saved = os.path.join(stack.home, "Downloads", "korvex-account-%s.txt" % number)
    d.wait(lambda: os.path.exists(saved), 10, "the saved passphrase file")
    mode = os.stat(saved).st_mode & 0o777
    expect(mode == 0o600, "the passphrase file is readable by others: %o" % mode)
    continue_button = client.find("Continue", "push button")
    client.toggle(client.find("I have saved the number and passphrase in a safe place", "check box"))
    client.press(continue_button)
    client.find("Power", "push button", timeout=30)
    return saved, phrase


def sign_in_from_file(client, saved):
    """What a user does with the saved file: reads the pair and types it."""
    with open(saved, encoding="utf-8") as stored:
        body = stored.read()
    number = re.search(r"^Account number: (.+)$", body, re.M).group(1)
    phrase = re.search(r"^Passphrase: (.+)$", body, re.M).group(1)
    client.press(client.find("Passphrase", "push button"))
    client.type_text(client.find("Account number", "text"), number)
    client.type_text(client.find(role="password text", description="Passphrase"), phrase)
    client.key("Return")
    client.find("Power", "push button", timeout=30)


def paste_server_link(client):
    # On the X clipboard the client reads, not the tests' offscreen one.
    holder = subprocess.Popen([os.environ["KORVEX_CLIPBOARD_HOLDER"], SERVER_LINK],
                              stdout=subprocess.PIPE, text=True, env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    try:
        expect(holder.stdout.readline().strip() == "clipboard: holding", "the clipboard was not taken")
        client.press(client.find("Scan QR Code", "push button"))
        client.press(client.find("Paste", "push button"))
        client.find("Server imported from QR code", timeout=20)
        # Nothing was selected, so the imported server is.
        client.find("Exit: link.example.org", "label", timeout=20)
    finally:
        holder.terminate()
        holder.wait(10)


def second_client(stack):
    home = os.path.join(stack.home, "second")
    env = {"HOME": home}
    for variable, sub in (("XDG_CONFIG_HOME", ".config"), ("XDG_DATA_HOME", ".local/share"),
                          ("XDG_STATE_HOME", ".local/state"), ("XDG_CACHE_HOME", ".cache")):
        env[variable] = os.path.join(home, sub)
        os.makedirs(env[variable], exist_ok=True)
    return stack.start_client(env=env)


def sign_in_by_qr(stack, other, approver, shots):
    other.press(other.find("QR", "push button"))
    other.find(re.compile(r"^Expires in \d+s$"), "label", timeout=20)
    nonce = dev(stack, "GET", "/_dev/qr/pending")["nonce"]
    expect(nonce, "no QR code is pending")
    picture = os.path.join(shots, "sign-in-code.png")
    other.window_png(picture)

    approver.focus_window()
    approver.press(approver.find("Scan QR Code", "push button"))
    approver.press(approver.find("Open image", "push button"))
    approver.find("Open", "push button")
    # The file dialog takes a typed path after Ctrl+L, as desktop ones do.
    approver.key("ctrl+l")
    subprocess.run(["xdotool", "type", "--delay", "2", "--", picture], check=True, timeout=60)
    approver.key("Return")
    approver.find("Approve sign-in?", "heading", timeout=20)
    approver.press(approver.find("Approve", "push button"))
    approver.find("App lock isn't enabled", "heading")
    approver.press(approver.find("Continue anyway", "push button"))
    approver.find("Sign-in approved", timeout=20)
    other.find("Power", "push button", timeout=30)
    return nonce


def check_nothing_shown(stack, secrets, allowed_file):
    texts = {"client output": "\n".join(line for c in stack.clients for line in c.lines)}
    for folder, _, files in os.walk(stack.home):
        for file_name in files:
            path = os.path.join(folder, file_name)
            if path != allowed_file:
                with open(path, "rb") as stored:
                    texts[path] = stored.read().decode("utf-8", "replace")
    leaked = ["%s… in %s" % (what, where) for where, content in texts.items()
              for what, secret in secrets.items() if secret in content]
    expect(not leaked, "in the clear: %s" % leaked)


def main():
    shots = tempfile.mkdtemp(prefix="korvex-e2e-shots-")
    with d.Stack() as stack:
        os.makedirs(os.path.join(stack.home, "Downloads"), exist_ok=True)
        # The second device starts first: both share the session's keyring,
        # and a client that starts after a sign-in finds that session there.
        other = second_client(stack)
        client = stack.start_client()
        saved, phrase = create_passphrase_account(stack, client)
        sign_out(client)
        # The account's own servers stay away for a while, so that the
        # pasted one is the first and gets selected.
        dev(stack, "POST", "/_dev/faults", {"path": "/v1/me/config", "method": "GET", "status": 503, "times": 0})
        sign_in_from_file(client, saved)
        client.find("Choose location", "push button")
        paste_server_link(client)
        dev(stack, "DELETE", "/_dev/faults")

        nonce = sign_in_by_qr(stack, other, client, shots)
        other.stop()
        client.stop()
        check_no_secrets(stack, [line for c in stack.clients for line in c.lines])
        check_nothing_shown(stack, {"the passphrase": phrase, "the QR code": nonce, "the link's key": LINK_KEY},
                            saved)


if __name__ == "__main__":
    d.run_in_session(main)
