#!/usr/bin/env bash
# Runs a command on the X display it is given, with the openbox window manager managing it, so
# that windows get real frames, title bars and placement. Used under xvfb-run.
set -euo pipefail
openbox >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null || true' EXIT
# A window manager announces itself on the root window.
for _ in $(seq 50); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
        break
    fi
    sleep 0.1
done
"$@"
