#!/usr/bin/env bash
# Renders the client's screens to PNG under a virtual display, in both themes
# as the screens that support them arrive. Output: <build>/screenshots/.
set -euo pipefail
build=${1:-build/dev}
out="$build/screenshots"
mkdir -p "$out"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
shoot() { # name, extra client args...
    local name=$1; shift
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_STATE_HOME="$home/.local/state" XDG_CACHE_HOME="$home/.cache" \
        xvfb-run -a -s "-screen 0 1280x800x24" "$build/bin/korvex" \
        --screenshot "$out/$name.png" --quit-after-screenshot "$@" >/dev/null
    echo "shots: $out/$name.png"
}
shoot first-screen

# Every screen of the shell over fake models: both themes, every language.
xvfb-run -a -s "-screen 0 1600x1000x24" "$build/bin/screen_shots" "$out"
