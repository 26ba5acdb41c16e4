#!/usr/bin/env bash
# Renders the client's screens to PNG under a virtual display, in both themes
# as the screens that support them arrive, with the software scene graph and
# with OpenGL. Output: <build>/screenshots/ (software/ and opengl/ below it).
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
# Each scene graph the client may choose: the software one (chosen when the
# host's OpenGL is only a software rasteriser) and OpenGL.
shoot first-screen-software --scene-graph software
shoot first-screen-opengl --scene-graph hardware

# Every screen of the shell over fake models: both themes, every language,
# drawn by each scene graph.
QT_QUICK_BACKEND=software \
    xvfb-run -a -s "-screen 0 1600x1000x24" "$build/bin/screen_shots" "$out/software"
env -u QT_QUICK_BACKEND QSG_RHI_BACKEND=opengl \
    xvfb-run -a -s "-screen 0 1600x1000x24" "$build/bin/screen_shots" "$out/opengl"
