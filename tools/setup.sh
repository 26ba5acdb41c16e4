#!/usr/bin/env bash
# Installs what the build, the client and the tests need on Debian 12.
# Idempotent: asks apt only for packages that are missing, and fetches the
# country flags only when they are not there yet.
set -euo pipefail
cd "$(dirname "$0")/.."

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
while read -r pkg; do
    [ -z "$pkg" ] && continue
    case "$pkg" in \#*) continue ;; esac
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done < tools/packages.txt
if ! command -v npm >/dev/null 2>&1; then
    missing+=(npm)
fi

if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# Country flags (MIT licensed) from the npm registry, embedded at build time.
flags=.deps/flag-icons
flag_version=7.6.0
if [ ! -f "$flags/flags/4x3/us.svg" ]; then
    echo "setup: fetching flag-icons $flag_version"
    tmp=$(mktemp -d)
    if (cd "$tmp" && npm pack --silent "flag-icons@$flag_version" >/dev/null 2>&1); then
        mkdir -p "$flags"
        tar -xzf "$tmp"/flag-icons-*.tgz -C "$flags" --strip-components=1 package/flags package/LICENSE
    else
        echo "setup: flag-icons could not be fetched; the neutral badge will stand in" >&2
    fi
    rm -rf "$tmp"
fi
