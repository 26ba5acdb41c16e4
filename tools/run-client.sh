#!/usr/bin/env bash
# Starts the client built in $1 against the development stand-ins: the
# development engine library sits beside the executable, and the development
# account server runs on 127.0.0.1:8787 for as long as the client does (one
# already listening there is used as it is). Without a display the client runs
# on a virtual one and saves a screenshot of its first screen.
set -euo pipefail
build=${1:-build/dev}
client="$build/bin/korvex"
devserver="$build/bin/korvex-devserver"
devserver_url="http://127.0.0.1:8787"
devserver_log="$build/devserver.log"
devserver_pid=""

stop_devserver() {
    if [ -n "$devserver_pid" ] && kill -0 "$devserver_pid" 2>/dev/null; then
        kill "$devserver_pid"
        wait "$devserver_pid" 2>/dev/null || true
        echo "run: development account server stopped"
    fi
}
trap stop_devserver EXIT

devserver_answers() { # is a development account server already on the port?
    local answer
    answer=$(timeout 2 bash -c 'exec 3<>/dev/tcp/127.0.0.1/8787 || exit 1
        printf "GET /_dev/health HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n" >&3
        cat <&3' 2>/dev/null) || return 1
    [[ $answer == *'"ok":true'* ]]
}

start_devserver() {
    if devserver_answers; then
        echo "run: using the development account server already at $devserver_url/api"
        return
    fi
    # The state file keeps accounts and sign-ins across runs; delete it to start over.
    "$devserver" --port 8787 --state "$build/devserver-state.json" >"$devserver_log" 2>&1 &
    devserver_pid=$!
    for _ in $(seq 1 100); do
        if grep -q "^devserver: listening on" "$devserver_log" 2>/dev/null; then
            echo "run: development account server at $devserver_url/api (log: $devserver_log)"
            echo "run: sign in with demo@korvex.dev / korvex-demo-2026 (see devserver/README.md)"
            return
        fi
        if ! kill -0 "$devserver_pid" 2>/dev/null; then
            break
        fi
        sleep 0.1
    done
    echo "run: the development account server did not start:" >&2
    cat "$devserver_log" >&2
    exit 1
}

start_devserver

# The engine stand-in keeps the routing policy's overrides across runs, as an
# engine keeps its own settings; delete the file to start over.
export KORVEX_SIM_POLICY_FILE="${KORVEX_SIM_POLICY_FILE:-$build/engine-policy.json}"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    "$client"
    exit
fi

shot="$build/screenshots/first-screen.png"
echo "run: no display; running on a virtual display (Xvfb)"
xvfb-run -a -s "-screen 0 1280x800x24" "$client" --screenshot "$shot" --quit-after-screenshot
echo "run: screenshot of the first screen saved to $(realpath "$shot")"
