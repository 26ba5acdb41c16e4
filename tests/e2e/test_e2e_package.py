"""End to end from the Debian package, as a user gets the client: `make
package`'s .deb is installed on this machine; the client starts from its
desktop entry, is signed in once, and is set to start minimised; started
again from the entry it stays in the tray, connects from the tray menu, and
takes a korvex:// link opened with xdg-open, which adds the server once the
user confirms in the window. Then the package is removed, and the user's
data stays.

Installs into the machine's /usr, so it runs as root only (CI's fresh
machine); elsewhere it is skipped."""

import glob
import os
import shlex
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_driver as d  # noqa: E402
import tray_driver as t  # noqa: E402
from test_e2e_first_session import expect, prefer_listener_mode, sign_in  # noqa: E402
from test_e2e_tray import client_env, start_minimised_next_time, start_unattached  # noqa: E402

SKIPPED = 77
ENTRY = "/usr/share/applications/korvex.desktop"
LINK = "korvex://pkg-user:pkg-link-secret@package.example.org:8443?tr=obfs"


def build_package(folder):
    build = os.environ["KORVEX_BUILD_DIR"]
    subprocess.run(["cpack", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", folder],
                   check=True, stdout=subprocess.DEVNULL, timeout=300)
    found = glob.glob(os.path.join(folder, "korvex_*.deb"))
    expect(len(found) == 1, "cpack made %r" % found)
    return found[0]


def check_installed():
    for path in ["/usr/bin/korvex", "/usr/lib/korvex/korvex", "/usr/lib/korvex/libkorvex.so", ENTRY,
                 "/usr/share/metainfo/com.korvex.Korvex.metainfo.xml", "/usr/share/doc/korvex/copyright",
                 "/usr/share/icons/hicolor/scalable/apps/korvex.svg"]:
        expect(os.path.exists(path), "the package did not install %s" % path)
    for size in (16, 22, 24, 32, 48, 64, 128, 256, 512):
        expect(os.path.exists("/usr/share/icons/hicolor/%dx%d/apps/korvex.png" % (size, size)),
               "no %d px icon" % size)
    handler = subprocess.run(["xdg-mime", "query", "default", "x-scheme-handler/korvex"],
                             capture_output=True, text=True).stdout.strip()
    expect(handler == "korvex.desktop", "korvex:// links open with %r" % handler)


def entry_command():
    """The desktop entry's command, as a launcher runs it with no file or link."""
    with open(ENTRY) as entry:
        line = next(line for line in entry if line.startswith("Exec="))
    return [word for word in shlex.split(line[len("Exec="):].strip()) if not word.startswith("%")]


def start_from_entry(stack, attach=True):
    client = start_unattached(stack, entry_command())
    if attach:
        client.attach()
    return client


def run():
    with d.Stack() as stack:
        watcher = t.start_watcher(stack.home_env())
        prefer_listener_mode(stack)
        client = start_from_entry(stack)
        sign_in(client)
        client.find("Power", "push button", timeout=30)
        client.stop()

        start_minimised_next_time(stack)
        client = start_from_entry(stack, attach=False)
        client.process.wait_line(r"\[korvex\] started in the tray", 30)
        service = t.item_service(watcher, seen=1)
        expect(not t.visible_windows(client.process.pid), "the window showed on a start in the tray")
        t.click(service, "Connect")
        d.wait(lambda: t.tooltip(service) == "Korvex: Connected", 30, "the tray to show the tunnel up")

        opened = subprocess.run(["xdg-open", LINK], env=client_env(stack), capture_output=True, text=True,
                                timeout=60)
        expect(opened.returncode == 0, "xdg-open failed: %s" % opened.stderr)
        client.attach()
        client.find("Add this server?", "heading", timeout=20)
        client.find("package.example.org:8443")
        client.press(client.find("Add server", "push button"))
        client.find("Server added from link", timeout=20)
        t.click(service, "Quit Korvex")
        d.wait(lambda: not client.process.running(), 20, "the client to quit from its tray menu")
        printed = "\n".join(line for c in stack.clients for line in c.lines)
        expect("pkg-link-secret" not in printed, "the client printed the link's key")
        watcher.stop()

        subprocess.run(["dpkg", "-r", "korvex"], check=True, stdout=subprocess.DEVNULL)
        for path in ["/usr/bin/korvex", "/usr/lib/korvex", ENTRY]:
            expect(not os.path.lexists(path), "removing the package left %s" % path)
        expect(os.path.exists(os.path.join(stack.home, ".config", "korvex", "preferences.json")),
               "removing the package took the user's settings")


def main():
    folder = tempfile.mkdtemp(prefix="korvex-e2e-package-")
    deb = build_package(folder)
    subprocess.run(["dpkg", "-i", deb], check=True, stdout=subprocess.DEVNULL)
    try:
        check_installed()
        run()
    finally:
        subprocess.run(["dpkg", "--purge", "korvex"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run(["rm", "-rf", folder])


if __name__ == "__main__":
    if os.geteuid() != 0:
        print("SKIPPED: installing the package needs root (CI runs as root)", flush=True)
        sys.exit(SKIPPED)
    d.run_in_session(main)
