#!/usr/bin/env bash
# Builds the suite and starts it. Without a display it runs under a virtual X server.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/deps.sh" run
"$root/tools/build.sh"
exe="$root/build/src/app/celtic-astrology-suite"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: running the suite under a virtual X server (xvfb-run)."
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$exe"
fi
exec "$exe"
