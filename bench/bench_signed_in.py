"""The signed-in client on a virtual display, against the development
account server and engine:
  1. spawn to first frame, and resident memory after a few idle seconds, with
     a kept session (so the main screen opens; the client's first frame is
     the first that shows it, not the progress page while the account and
     the lock load), beside a bare Qt Quick
     Controls window (same Qt, style and window size, a busy indicator): the
     two started alternately, several times each, with the medians' ratios.
     Once with the scene graph the client picks on this host next to the bare
     window on the software scene graph, and once both forced to OpenGL;
  2. CPU use over a minute while connected and idle on the connect page, with
     the window shown (only the once-a-second texts change);
  3. the same with the window hidden in the tray (started minimised, connected
     from the tray menu): nothing is rendered.
A stand-in for the desktop panel's tray host runs on the session bus, so the
client has its tray icon as on a desktop.
The runs that are measured keep the accessibility bridge off, as most users'
clients do; signing in goes through it once.

  bench_signed_in.py [runs] [idle-seconds] [cpu-seconds (0: skip)]
(KORVEX_CLIENT_PATH, KORVEX_BARE_APP_PATH and KORVEX_DEVSERVER_PATH name the
binaries; tools/bench.sh sets them.)
"""

import os
import queue
import re
import statistics
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import atspi_driver as d  # noqa: E402
import tray_driver as t  # noqa: E402
from test_e2e_tray import start_minimised_next_time  # noqa: E402

FIRST_FRAME = r"first frame after (\d+) ms"
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def resident_mib(pid):
    with open("/proc/%d/status" % pid) as status:
        return int(re.search(r"VmRSS:\s+(\d+) kB", status.read()).group(1)) / 1024.0


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS  # utime + stime


def measured_env(stack, extra=None):
    """A measured process: the accessibility bridge stays off."""
    env = stack.home_env()
    env.update({"QT_QPA_PLATFORM": "xcb", "KORVEX_SERVER_URL": stack.devserver_url, "LANG": "C.UTF-8"})
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    env.pop("QT_QUICK_BACKEND", None)
    env.pop("QSG_RHI_BACKEND", None)
    env.update(extra or {})
    return env


class _Timed:
    """A child whose first-frame line is stamped the moment it is read."""

    def __init__(self, argv, env):
        self._first_frame = queue.Queue()
        self.started = time.monotonic()
        self.popen = subprocess.Popen(argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.pid = self.popen.pid
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        # Reads on to the end, so that a chatty child never blocks on a full pipe.
        stamped = False
        for line in self.popen.stdout:
            if not stamped and re.search(FIRST_FRAME, line):
                self._first_frame.put(1000.0 * (time.monotonic() - self.started))
                stamped = True
        if not stamped:
            self._first_frame.put(None)

    def first_frame_ms(self):
        try:
            stamp = self._first_frame.get(timeout=60)
        except queue.Empty:
            stamp = None
        if stamp is None:
            raise d.DriverError("%s showed no first frame" % self.popen.args[0])
        return stamp

    def stop(self):
        self.popen.terminate()
        try:
            self.popen.wait(15)
        except subprocess.TimeoutExpired:
            self.popen.kill()
            self.popen.wait()


def sign_in(stack):
    client = stack.start_client()
    client.type_text(client.find("Email", "text"), "demo@korvex.dev")
    client.type_text(client.find(role="password text", description="Password"), "korvex-demo-2026")
    client.key("Return")
    client.find("Power", "push button")
    client.stop()


def timed_start(argv, env, idle_seconds):
    process = _Timed(argv, env)
    try:
        first_frame = process.first_frame_ms()
        time.sleep(idle_seconds)
        return first_frame, resident_mib(process.pid)
    finally:
        process.stop()


def side_by_side(stack, title, bare_env, client_env, runs, idle_seconds):
    """Bare window and client started in turn; the first pair warms caches."""
    bare = [os.environ["KORVEX_BARE_APP_PATH"]]
    client = [os.environ["KORVEX_CLIENT_PATH"]]
    samples = {"bare": [], "client": []}
    for run in range(runs + 1):
        for who, argv, env in (("bare", bare, bare_env), ("client", client, client_env)):
            frame, rss = timed_start(argv, measured_env(stack, env), idle_seconds)
            print("  %s %d, %s: spawn to first frame %.0f ms, RSS after %d s %.1f MiB"
                  % ("warm-up" if run == 0 else "run", run, who, frame, idle_seconds, rss))
            if run:
                samples[who].append((frame, rss))
    medians = {who: (statistics.median(f for f, _ in values), statistics.median(r for _, r in values))
               for who, values in samples.items()}
    (bare_frame, bare_rss), (client_frame, client_rss) = medians["bare"], medians["client"]
    print("%s, median of %d: bare %.0f ms %.1f MiB; client %.0f ms (%.2fx) %.1f MiB (%.2fx); load %s"
          % (title, runs, bare_frame, bare_rss, client_frame, client_frame / bare_frame,
             client_rss, client_rss / bare_rss, "%.2f %.2f %.2f" % os.getloadavg()))


def startup_runs(stack, runs, idle_seconds):
    # On this GPU-less host the client picks the software scene graph itself;
    # the bare window, left alone, would take OpenGL on the CPU rasteriser.
    side_by_side(stack, "own choice (bare: software)", {"QT_QUICK_BACKEND": "software"}, {},
                 runs, idle_seconds)
    opengl = {"QSG_RHI_BACKEND": "opengl"}
    side_by_side(stack, "both on OpenGL", opengl, opengl, runs, idle_seconds)


def connected_idle(stack, watcher, seconds, in_tray):
    """A connected, idle minute; connected from the tray menu either way, so
    that nothing but where the window is differs."""
    if in_tray:
        start_minimised_next_time(stack)
    seen = len([line for line in watcher.lines if line.startswith("item ")])
    env = measured_env(stack)
    process = d._Process("client", [os.environ["KORVEX_CLIENT_PATH"]], env, echo=False)
    process.wait_line(r"\[korvex\] started in the tray" if in_tray else FIRST_FRAME, 60)
    service = t.item_service(watcher, seen=seen)
    # The kept servers are back once the menu names a place.
    d.wait(lambda: "No server selected" not in t.menu_labels(service), 30, "a server in the tray menu")
    t.click(service, "Connect")
    process.wait_line(r"connected OK", 30)
    # Let the start settle, with the pointer away from the window's controls.
    subprocess.run(["xdotool", "mousemove", "1270", "790"], check=True)
    time.sleep(3)
    before = cpu_seconds(process.pid)
    time.sleep(seconds)
    used = cpu_seconds(process.pid) - before
    rss = resident_mib(process.pid)
    frames = len([line for line in process.lines if "first frame" in line])
    process.stop()
    where = ("hidden in the tray (%s)" % ("no frame rendered" if not frames else "A FRAME WAS RENDERED")
             if in_tray else "on the connect page, window shown")
    print("connected and idle for %d s, %s: CPU %.2f %% of one core; RSS %.1f MiB"
          % (seconds, where, 100.0 * used / seconds, rss))


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    idle_seconds = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    cpu_window = int(sys.argv[3]) if len(sys.argv) > 3 else 60
    with d.Stack() as stack:
        watcher = t.start_watcher(stack.home_env())
        sign_in(stack)
        startup_runs(stack, runs, idle_seconds)
        if cpu_window > 0:
            connected_idle(stack, watcher, cpu_window, in_tray=False)
            connected_idle(stack, watcher, cpu_window, in_tray=True)
        watcher.stop()


if __name__ == "__main__":
    d.run_in_session(main)
