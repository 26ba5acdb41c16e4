#!/bin/sh
# Runs a command against a real Secret Service: a private D-Bus session bus
# with an unlocked gnome-keyring in a throw-away home, so the user's own
# keyring is never touched. Exits with the command's status; exits 77 (a
# skipped test, see SKIP_RETURN_CODE) when gnome-keyring is not installed.
#
#   with-keyring.sh <command> [arguments...]

set -u

skipped=77
ready_attempts=100   # tries to see the service on the bus ...
ready_pause=0.1      # ... this many seconds apart
secrets_name=org.freedesktop.secrets

for tool in dbus-run-session dbus-send gnome-keyring-daemon; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "with-keyring: $tool is not installed; test skipped"
        exit "$skipped"
    fi
done

if [ $# -eq 0 ]; then
    echo "with-keyring: no command given" >&2
    exit 2
fi

# First pass: start a private bus and come back inside it.
if [ -z "${KORVEX_KEYRING_BUS:-}" ]; then
    KORVEX_KEYRING_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

keyring_home=$(mktemp -d) || exit 1
daemon_pid=

cleanup() {
    if [ -n "$daemon_pid" ]; then
        kill "$daemon_pid" 2>/dev/null
        wait "$daemon_pid" 2>/dev/null
    fi
    rm -rf "$keyring_home"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

service_is_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$secrets_name" 2>/dev/null \
        | grep -q 'boolean true'
}

# The empty line on stdin is the new login keyring's password, so it is
# created unlocked.
echo "" | HOME="$keyring_home" XDG_DATA_HOME="$keyring_home/data" \
    XDG_RUNTIME_DIR="$keyring_home" \
    gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null &
daemon_pid=$!

attempt=0
until service_is_up; do
    attempt=$((attempt + 1))
    if [ "$attempt" -ge "$ready_attempts" ] || ! kill -0 "$daemon_pid" 2>/dev/null; then
        echo "with-keyring: the Secret Service did not come up" >&2
        exit 1
    fi
    sleep "$ready_pause"
done

"$@"
status=$?
exit "$status"
