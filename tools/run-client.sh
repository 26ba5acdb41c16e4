#!/usr/bin/env bash
# Starts the client built in $1 against the development stand-ins: the
# development engine library sits beside the executable. Without a display the
# client runs on a virtual one and saves a screenshot of its first screen.
set -euo pipefail
build=${1:-build/dev}
client="$build/bin/korvex"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$client"
fi

shot="$build/screenshots/first-screen.png"
echo "run: no display; running on a virtual display (Xvfb)"
xvfb-run -a -s "-screen 0 1280x800x24" "$client" --screenshot "$shot" --quit-after-screenshot
echo "run: screenshot of the first screen saved to $(realpath "$shot")"
