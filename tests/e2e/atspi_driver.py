"""Drives the real Korvex client over the accessibility bus (AT-SPI), as a
screen reader does: controls are found by accessible name, role and
description, and used through their accessible actions or the keyboard.

API (the rest is private):
  run_in_session(main)       runs main() under a private Xvfb + D-Bus session (own XDG_RUNTIME_DIR)
  Stack()                    context manager: throw-away home + devserver on a free port (.devserver_url)
  stack.start_client(args=(), env=None) -> Client     waits until the client is on the bus
  client.find(name, role=None, description=None, timeout=T) -> node   (name: exact text or re.compile(...))
  client.matching(name, role, description) -> [nodes] now;  client.absent(name, role, timeout)
  client.anywhere(name, role, description) -> [nodes] of the whole tree, shown or not
  client.press(node) / client.toggle(node) / client.type_text(node, text) / client.key("Tab")
  client.focused() -> node;  client.wait_event(kind, role=None, name=None, timeout=T, since=0)
  client.events: (type, role, name, description, detail1, data) of every event heard (announcements)
  client.stop() / client.lines (stdout);  name(node), role(node), description(node), text(node)
  node_info(node) -> "role 'name' [description]";  wait(predicate, timeout, what) polls with a deadline
  stack.home, stack.devserver_state, stack.devserver_lines(), stack.clients;  DriverError on any miss

Environment: KORVEX_CLIENT_PATH and KORVEX_DEVSERVER_PATH name the built binaries.
The client runs with the xcb platform (the accessibility bridge lives there) and
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, its own HOME and XDG folders.
"""

import ctypes
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

DEFAULT_TIMEOUT = 20.0
_POLL_SECONDS = 0.05
_SESSION_FLAG = "KORVEX_ATSPI_SESSION"
_LISTENED = (
    "object:state-changed:showing",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:text-changed",
)


class DriverError(AssertionError):
    pass


# --- the private session ---------------------------------------------------

def run_in_session(main):
    """Re-runs this script inside its own X server and D-Bus session bus (and,
    where the host allows it, its own network namespace, so that fixed ports
    such as the tunnel's listener never meet another test's), with an unlocked
    Secret Service; then calls main() there and exits with its outcome."""
    if os.environ.get(_SESSION_FLAG):
        keyring = _start_keyring()
        try:
            sys.exit(_run_main(main))
        finally:
            keyring.terminate()
            keyring.wait(10)
    runtime = tempfile.mkdtemp(prefix="korvex-atspi-run-")
    os.chmod(runtime, 0o700)
    xvfb, display = _start_xvfb()
    env = dict(os.environ)
    for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY"):
        env.pop(name, None)
    # Xvfb runs outside the bus session, so the bus's helpers (the registry
    # that synthesises input among them) inherit DISPLAY.
    env.update({"DISPLAY": display, "XDG_RUNTIME_DIR": runtime, _SESSION_FLAG: "1",
                "NO_AT_BRIDGE": "0"})
    command = ["dbus-run-session", "--", sys.executable] + sys.argv
    if _private_network_works():
        command = ["unshare", "-rn", "sh", "-c", 'ip link set lo up && exec "$@"', "sh"] + command
    else:
        print("atspi_driver: no private network namespace here; sharing the host's ports", flush=True)
    try:
        code = subprocess.call(command, env=env)
    finally:
        xvfb.terminate()
        xvfb.wait(10)
        shutil.rmtree(runtime, ignore_errors=True)
    sys.exit(code)


def _private_network_works():
    probe = ["unshare", "-rn", "sh", "-c", "ip link set lo up"]
    try:
        return subprocess.call(probe, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10) == 0
    except (OSError, subprocess.TimeoutExpired):
        return False


def _start_keyring():
    """An unlocked Secret Service on the session bus, with its files in a
    folder of its own (the empty line on stdin is the new keyring's password)."""
    folder = tempfile.mkdtemp(prefix="keyring-", dir=os.environ["XDG_RUNTIME_DIR"])
    env = dict(os.environ, HOME=folder, XDG_DATA_HOME=folder)
    daemon = subprocess.Popen(["gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"],
                              env=env, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    daemon.stdin.write(b"\n")
    daemon.stdin.close()

    def up():
        answer = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                                 "string:org.freedesktop.secrets"], capture_output=True, text=True)
        if daemon.poll() is not None:
            raise DriverError("the Secret Service did not start")
        return "boolean true" in answer.stdout
    wait(up, DEFAULT_TIMEOUT, "the Secret Service")
    return daemon


def _run_main(main):
    try:
        main()
    except Exception as error:  # noqa: BLE001 - reported, then a failing exit code
        import traceback
        traceback.print_exc()
        print("FAILED: %s" % error, flush=True)
        return 1
    print("PASSED", flush=True)
    return 0


def _start_xvfb():
    """An X server on a display number no other session is likely to take
    (the low ones are where other tools and tests start theirs)."""
    import random
    for display in random.sample(range(200, 1000), 40):
        if os.path.exists("/tmp/.X%d-lock" % display) or os.path.exists("/tmp/.X11-unix/X%d" % display):
            continue
        read_end, write_end = os.pipe()
        # Only the socket file: an abstract socket cannot be reached from
        # the private network namespace the session runs in. No reset when
        # the last client leaves (the bus launcher's short visit would
        # otherwise turn the client away while the server resets).
        xvfb = subprocess.Popen(
            ["Xvfb", ":%d" % display, "-displayfd", str(write_end), "-screen", "0", "1280x800x24",
             "-nolisten", "tcp", "-nolisten", "local", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            ready = pipe.readline().strip()
        if ready:
            return xvfb, ":%d" % display
        xvfb.wait(10)
    raise DriverError("Xvfb did not start")


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


def _x11_window_png(window, path):
    """Reads a window's pixels from the X server (24-bit colour at 32 bits
    a pixel, as Xvfb serves them) and writes them as an RGB PNG."""
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XGetImage.restype = ctypes.POINTER(_XImage)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
    display = x11.XOpenDisplay(None)
    if not display:
        raise DriverError("no X display for a screenshot")
    try:
        root, x, y = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int()
        width, height, border, depth = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
        x11.XGetGeometry(display, window, ctypes.byref(root), ctypes.byref(x), ctypes.byref(y),
                         ctypes.byref(width), ctypes.byref(height), ctypes.byref(border), ctypes.byref(depth))
        image = x11.XGetImage(display, window, 0, 0, width.value, height.value, 0xFFFFFFFF, 2)  # ZPixmap
        if not image or image.contents.bits_per_pixel != 32:
            raise DriverError("a window image this driver cannot read")
        img = image.contents
        raw = ctypes.string_at(img.data, img.bytes_per_line * img.height)
        rows = []
        for row in range(img.height):
            line = raw[row * img.bytes_per_line: row * img.bytes_per_line + img.width * 4]
            rgb = bytearray(img.width * 3)
            rgb[0::3] = line[2::4]
            rgb[1::3] = line[1::4]
            rgb[2::3] = line[0::4]
            rows.append(b"\x00" + bytes(rgb))
        size = (img.width, img.height)
    finally:
        x11.XCloseDisplay(ctypes.c_void_p(display))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size[0], size[1], 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(b"".join(rows), 6)))
        out.write(chunk(b"IEND", b""))


def wait(predicate, timeout, what):
    """Polls predicate (pumping bus events) until it returns a true value."""
    deadline = time.monotonic() + timeout
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise DriverError("timed out after %.0f s waiting for %s" % (timeout, what))
        time.sleep(_POLL_SECONDS)


# --- processes -------------------------------------------------------------

class _Process:
    """A child process whose stdout lines are collected (and echoed with a tag)."""

    def __init__(self, tag, argv, env, echo=True):
        self.tag = tag
        self._echo = echo
        self.lines = []
        self._popen = subprocess.Popen(argv, env=env, stdout=subprocess.PIPE,
                                       stderr=subprocess.STDOUT, text=True, bufsize=1)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        for line in self._popen.stdout:
            line = line.rstrip("\n")
            self.lines.append(line)
            if self._echo:
                print("[%s] %s" % (self.tag, line), flush=True)

    @property
    def pid(self):
        return self._popen.pid

    def running(self):
        return self._popen.poll() is None

    def wait_line(self, pattern, timeout):
        regex = re.compile(pattern)
        return wait(lambda: next((m for m in map(regex.search, list(self.lines)) if m), None)
                     or self._dead(pattern), timeout, "a line matching %r from %s" % (pattern, self.tag))

    def _dead(self, pattern):
        if not self.running():
            raise DriverError("%s exited (%s) before printing %r" % (self.tag, self._popen.returncode, pattern))
        return None

    def stop(self, timeout=15):
        if self.running():
            self._popen.send_signal(signal.SIGTERM)
            try:
                self._popen.wait(timeout)
            except subprocess.TimeoutExpired:
                self._popen.kill()
                self._popen.wait()
        self._reader.join(5)
        return self._popen.returncode


class Stack:
    """A throw-away home and the development account server for one test."""

    def __init__(self):
        self.home = tempfile.mkdtemp(prefix="korvex-e2e-home-")
        # The server's state (with its hashes and tokens) is not the client's
        # home, which a test searches for secrets.
        self._server_folder = tempfile.mkdtemp(prefix="korvex-e2e-server-")
        self.devserver_state = os.path.join(self._server_folder, "devserver-state.json")
        self._devserver = None
        self.clients = []
        self.devserver_url = None

    def __enter__(self):
        for sub in (".config", ".local/share", ".local/state", ".cache"):
            os.makedirs(os.path.join(self.home, sub), exist_ok=True)
        self._devserver = _Process("devserver", [os.environ["KORVEX_DEVSERVER_PATH"], "--port", "0",
                                                 "--state", self.devserver_state], self.home_env())
        match = self._devserver.wait_line(r"^devserver: listening on (http://127\.0\.0\.1:\d+/api)$", 20)
        self.devserver_url = match.group(1)
        return self

    def __exit__(self, *exc):
        for client in self.clients:
            client.stop()
        if self._devserver:
            self._devserver.stop()
        if not os.environ.get("KORVEX_E2E_KEEP_HOME"):
            shutil.rmtree(self.home, ignore_errors=True)
            shutil.rmtree(self._server_folder, ignore_errors=True)
        return False

    def home_env(self):
        env = dict(os.environ)
        env.update({"HOME": self.home,
                    "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
                    "XDG_DATA_HOME": os.path.join(self.home, ".local/share"),
                    "XDG_STATE_HOME": os.path.join(self.home, ".local/state"),
                    "XDG_CACHE_HOME": os.path.join(self.home, ".cache")})
        return env

    def devserver_lines(self):
        return list(self._devserver.lines)

    def start_client(self, args=(), env=None):
        client_env = self.home_env()
        client_env.update({"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                           "QT_ACCESSIBILITY": "1", "KORVEX_SERVER_URL": self.devserver_url,
                           "LANGUAGE": "en", "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"})
        client_env.update(env or {})
        client = Client(_Process("client", [os.environ["KORVEX_CLIENT_PATH"]] + list(args), client_env))
        self.clients.append(client)
        client.attach()
        return client


# --- the client on the bus --------------------------------------------------

def name(node):
    return node.get_name() or ""


def role(node):
    return node.get_role_name() or ""


def description(node):
    return node.get_description() or ""


def text(node):
    iface = node.get_text_iface()
    return iface.get_text(0, iface.get_character_count()) if iface else None


def node_info(node):
    return "%s %r [%s]" % (role(node), name(node), description(node))


def _showing(node):
    states = node.get_state_set()
    return states.contains(Atspi.StateType.SHOWING) or states.contains(Atspi.StateType.VISIBLE)


class Client:
    """The client process and its application node on the accessibility bus."""

    def __init__(self, process):
        self.process = process
        self.app = None
        self.events = []
        self._listener = None

    @property
    def lines(self):
        return list(self.process.lines)

    def attach(self, timeout=DEFAULT_TIMEOUT * 2):
        Atspi.init()
        self._listener = Atspi.EventListener.new(self._record)
        for kind in _LISTENED:
            self._listener.register(kind)
        self.app = wait(self._find_app, timeout, "the client on the accessibility bus")
        # Names change under a screen reader's feet: read them fresh each time.
        self.app.set_cache_mask(Atspi.Cache.NONE)
        self.window = self._window_id(timeout)
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], check=False, timeout=10)

    def focus_window(self):
        """Raises the client's window and gives it the keyboard, for a test
        that drives two clients on one screen."""
        subprocess.run(["xdotool", "windowraise", self.window], check=False, timeout=10)
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], check=False, timeout=10)

    def window_png(self, path):
        """What the client's window shows, as a PNG file: a screenshot the
        way a user would take one."""
        self.focus_window()
        _x11_window_png(int(self.window), path)

    def _find_app(self):
        if not self.process.running():
            raise DriverError("the client exited before it joined the bus")
        desktop = Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(index)
            try:
                if app is not None and app.get_process_id() == self.process.pid and app.get_child_count() > 0:
                    return app
            except GLib.Error:
                continue
        return None

    def _window_id(self, timeout):
        def search():
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                                   capture_output=True, text=True, timeout=10).stdout.split()
            return found[0] if found else None
        return wait(search, timeout, "the client's window")

    def _record(self, event):
        try:
            data = event.any_data
            self.events.append((event.type, role(event.source), name(event.source),
                                description(event.source), event.detail1,
                                data if isinstance(data, (str, int, float)) else None))
        except GLib.Error:
            pass

    # finding
    def _walk(self, node, depth=0):
        try:
            count = node.get_child_count()
        except GLib.Error:
            return
        for index in range(count):
            try:
                child = node.get_child_at_index(index)
            except GLib.Error:
                continue
            if child is None:
                continue
            yield child
            if depth < 60:
                yield from self._walk(child, depth + 1)

    def nodes(self):
        """Every node of the client's accessible tree that is on screen."""
        return [node for node in self._walk(self.app) if _showing(node)]

    def matching(self, node_name, node_role, node_description):
        return self._matching(self.nodes(), node_name, node_role, node_description)

    def anywhere(self, node_name=None, node_role=None, node_description=None):
        """The nodes with that name (and role, description) anywhere in the
        client's tree, shown or not: what a screen reader walking the tree
        could still meet."""
        return self._matching(list(self._walk(self.app)), node_name, node_role, node_description)

    @staticmethod
    def _matching(nodes, node_name, node_role, node_description):
        def matches(node):
            if isinstance(node_name, re.Pattern):
                if not node_name.search(name(node)):
                    return False
            elif node_name is not None and name(node) != node_name:
                return False
            if node_role is not None and role(node) != node_role:
                return False
            return node_description is None or description(node) == node_description
        return [node for node in nodes if matches(node)]

    def find(self, name=None, role=None, description=None, timeout=DEFAULT_TIMEOUT):
        """The first shown node with that exact name (and role, description)."""
        query = "%s %r [%s]" % (role or "any role", name, description or "")
        try:
            found = wait(lambda: self.matching(name, role, description), timeout, query)
        except DriverError as error:
            raise DriverError("%s; shown: %s" % (error, self.describe())) from None
        return found[0]

    def describe(self, limit=60):
        """The shown nodes, briefly: what a failure message should tell."""
        return "; ".join(node_info(node) for node in self.nodes()[:limit])

    def absent(self, name=None, role=None, timeout=DEFAULT_TIMEOUT):
        """Waits until no shown node has that name (and role)."""
        wait(lambda: not self.matching(name, role, None), timeout, "%r to go" % name)

    def focused(self):
        """The control with the keyboard focus (the window itself aside)."""
        found = None
        for node in self.nodes():
            if role(node) != "frame" and node.get_state_set().contains(Atspi.StateType.FOCUSED):
                found = node
        return found

    def reach(self, node_name, node_role=None, start=None, presses=60):
        """As a keyboard user reaches a control below the fold: Tab (from
        `start`, a shown node, when given) until the control with that name
        has the focus, which scrolls it into view. Gives the control."""
        if start is not None:
            self.grab_focus(start)

        def on_it():
            node = self.focused()
            return node is not None and name(node) == node_name and (node_role is None or role(node) == node_role)
        for _ in range(presses):
            if on_it():
                return self.focused()
            self.key("Tab")
            try:
                wait(on_it, 1.0, "focus on %r" % node_name)
                return self.focused()
            except DriverError:
                continue
        raise DriverError("Tab never reached %s %r" % (node_role, node_name))

    def wait_event(self, kind, role=None, name=None, timeout=DEFAULT_TIMEOUT, since=0):
        """An accessibility event of that kind (e.g. "object:state-changed:showing")
        from a node of that role and name, recorded after index `since`."""
        def seen():
            for event in self.events[since:]:
                if event[0] == kind and role in (None, event[1]) and name in (None, event[2]):
                    return event
            return None
        return wait(seen, timeout, "event %s from %s %r" % (kind, role, name))

    # acting
    def _do(self, node, wanted):
        actions = node.get_action_iface()
        if actions is None:
            raise DriverError("%s has no actions" % node_info(node))
        names = [actions.get_action_name(i) for i in range(actions.get_n_actions())]
        for index, action in enumerate(names):
            if action.lower() == wanted:
                actions.do_action(index)
                return
        raise DriverError("%s has no %s action (only %s)" % (node_info(node), wanted, names))

    def press(self, node):
        self._do(node, "press")

    def toggle(self, node):
        self._do(node, "toggle")

    def grab_focus(self, node):
        component = node.get_component_iface()
        if component is None or not component.grab_focus():
            self._do(node, "setfocus")
        wait(lambda: node.get_state_set().contains(Atspi.StateType.FOCUSED), DEFAULT_TIMEOUT,
              "focus on %s" % node_info(node))

    def type_text(self, node, typed):
        """Focuses the field and types into it on the keyboard."""
        self.grab_focus(node)
        before = len(text(node) or "")
        subprocess.run(["xdotool", "type", "--delay", "2", "--", typed], check=True, timeout=60)
        wait(lambda: len(text(node) or "") >= before + len(typed), DEFAULT_TIMEOUT,
             "%d typed characters in %s" % (len(typed), node_info(node)))

    def key(self, *keys):
        """Presses keys by X keysym name: "Tab", "shift+Tab", "Return", "space"."""
        subprocess.run(["xdotool", "key", "--delay", "20"] + list(keys), check=True, timeout=30)

    def stop(self):
        if self._listener is not None:
            for kind in _LISTENED:
                self._listener.deregister(kind)
            self._listener = None
        return self.process.stop()
