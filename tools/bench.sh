#!/usr/bin/env bash
# Start-up benchmark on a real (or virtual) display: process start to first
# frame and idle resident memory (signed out, then signed in), and CPU use
# while connected and idle. Extra arguments: [runs] [idle-seconds].
set -euo pipefail
build=${1:-build/dev}
shift || true
# The statistics path of a connected tunnel (no display needed).
"$build/bin/bench_tunnel_stats" > /dev/null
# The locations view scrolling 10,000 servers: frame times (needs a display),
# on the default graphics API and on Qt Quick's software renderer.
for backend in "" software; do
    if [ -n "${DISPLAY:-}" ]; then
        QT_QUICK_BACKEND=$backend "$build/bin/bench_locations_scroll"
    else
        QT_QUICK_BACKEND=$backend xvfb-run -a -s "-screen 0 1280x1000x24" "$build/bin/bench_locations_scroll"
    fi
done
# The log screen opened on logs of 1 MB, 100 MB and 1 GB: time to the first
# lines and the longest event-loop stall (needs a display).
if [ -n "${DISPLAY:-}" ]; then
    "$build/bin/bench_log_viewer"
else
    xvfb-run -a -s "-screen 0 1280x1000x24" "$build/bin/bench_log_viewer"
fi
if [ -n "${DISPLAY:-}" ]; then
    "$build/bin/bench_startup" "$build/bin/korvex" "$@"
else
    xvfb-run -a -s "-screen 0 1280x800x24" "$build/bin/bench_startup" "$build/bin/korvex" "$@"
fi
# Signed in: the main screen's first frame and memory beside a bare Qt Quick
# window's, then connected, idle minutes with the window shown and in the tray
# (its own virtual display and bus).
KORVEX_CLIENT_PATH="$build/bin/korvex" KORVEX_BARE_APP_PATH="$build/bin/bare_quick_app" KORVEX_DEVSERVER_PATH="$build/bin/korvex-devserver" \
    /usr/bin/python3 -B "$(dirname "$0")/../bench/bench_signed_in.py"
