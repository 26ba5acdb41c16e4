"""The signed-in client on a virtual display, against the development
account server and engine:
  1. process start to first frame, and resident memory after a few idle
     seconds, with a kept session (so the main screen opens), over several runs;
  2. CPU use over a minute while connected and idle on the connect page, with
     the window shown (only the once-a-second texts change);
  3. the same with the window hidden in the tray (started minimised, connected
     from the tray menu): nothing is rendered.
A stand-in for the desktop panel's tray host runs on the session bus, so the
client has its tray icon as on a desktop.
The runs that are measured keep the accessibility bridge off, as most users'
clients do; signing in goes through it once.

  bench_signed_in.py [runs] [idle-seconds] [cpu-seconds]
(KORVEX_CLIENT_PATH and KORVEX_DEVSERVER_PATH name the binaries; tools/bench.sh sets them.)
"""

import os
import re
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import atspi_driver as d  # noqa: E402
import tray_driver as t  # noqa: E402
from test_e2e_tray import start_minimised_next_time  # noqa: E402

FIRST_FRAME = r"\[korvex\] first frame after (\d+) ms"
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def resident_mib(pid):
    with open("/proc/%d/status" % pid) as status:
        return int(re.search(r"VmRSS:\s+(\d+) kB", status.read()).group(1)) / 1024.0


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS  # utime + stime


def plain_client(stack):
    """A measured client: the accessibility bridge stays off."""
    env = stack.home_env()
    env.update({"QT_QPA_PLATFORM": "xcb", "KORVEX_SERVER_URL": stack.devserver_url, "LANG": "C.UTF-8"})
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    started = time.monotonic()
    process = d._Process("client", [os.environ["KORVEX_CLIENT_PATH"]], env, echo=False)
    match = process.wait_line(FIRST_FRAME, 60)
    return process, int(match.group(1)), time.monotonic() - started


def sign_in(stack):
    client = stack.start_client()
    client.type_text(client.find("Email", "text"), "demo@korvex.dev")
    client.type_text(client.find(role="password text", description="Password"), "korvex-demo-2026")
    client.key("Return")
    client.find("Power", "push button")
    client.stop()


def startup_runs(stack, runs, idle_seconds):
    frames, memory = [], []
    for run in range(runs + 1):
        process, first_frame_ms, _ = plain_client(stack)
        time.sleep(idle_seconds)
        rss = resident_mib(process.pid)
        process.stop()
        print("%s %d: first frame %d ms, RSS after %d s %.1f MiB"
              % ("cold run (not counted)" if run == 0 else "run", run, first_frame_ms, idle_seconds, rss))
        if run:
            frames.append(first_frame_ms)
            memory.append(rss)
    print("signed-in main screen, median over %d runs: first frame %d ms; resident memory %.1f MiB"
          % (runs, statistics.median(frames), statistics.median(memory)))


def connected_idle(stack, watcher, seconds, in_tray):
    """A connected, idle minute; connected from the tray menu either way, so
    that nothing but where the window is differs."""
    if in_tray:
        start_minimised_next_time(stack)
    seen = len([line for line in watcher.lines if line.startswith("item ")])
    env = stack.home_env()
    env.update({"QT_QPA_PLATFORM": "xcb", "KORVEX_SERVER_URL": stack.devserver_url, "LANG": "C.UTF-8"})
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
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
        connected_idle(stack, watcher, cpu_window, in_tray=False)
        connected_idle(stack, watcher, cpu_window, in_tray=True)
        watcher.stop()


if __name__ == "__main__":
    d.run_in_session(main)
