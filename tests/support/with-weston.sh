#!/usr/bin/env bash
# Runs a command as a Wayland client of a headless weston compositor of its own.
# Usage: with-weston.sh WIDTHxHEIGHT command [args...]
# The compositor gets a runtime folder of its own and is ended with the command; the command's
# exit status is this script's. Fails at once, saying so, when weston does not come up.
set -euo pipefail
size="$1"
shift
runtime="$(mktemp -d)"
chmod 700 "$runtime"
socket="wayland-suite"
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --width="${size%x*}" \
    --height="${size#*x}" --socket="$socket" --idle-time=0 >"$runtime/weston.log" 2>&1 &
compositor=$!
trap 'kill "$compositor" 2>/dev/null || true; wait "$compositor" 2>/dev/null || true; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    if ! kill -0 "$compositor" 2>/dev/null; then
        echo "with-weston.sh: weston ended before it was ready:" >&2
        cat "$runtime/weston.log" >&2
        exit 1
    fi
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    echo "with-weston.sh: weston did not open its socket within 10 s" >&2
    exit 1
fi
# The headless compositor has no keyboard, and Qt's Wayland text input asks the keyboard for its
# input method: the compose input context stands in, as it does on desktops without one.
XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland QT_IM_MODULE=compose \
    "$@"
