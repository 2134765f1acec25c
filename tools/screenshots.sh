#!/usr/bin/env bash
# Renders a screenshot of every window of the suite as a user sees it (under Xvfb, framed by the
# openbox window manager) into build/screenshots/framed-*.png, the main window and a tree sign in
# German and French too, and copies the ones the README shows into docs/screenshots/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/deps.sh" test
"$root/tools/build.sh" >/dev/null
cd "$root/build"
QT_QPA_PLATFORM=xcb "$root/tests/support/run-on-x.sh" --window-manager -- \
    tools/framed-screenshots >/dev/null
mkdir -p "$root/docs/screenshots"
for name in main-window tree-result animal-result oracle-result tree-report \
            main-window-de tree-result-de main-window-fr tree-result-fr; do
    cp "screenshots/framed-$name.png" "$root/docs/screenshots/$name.png"
done
ls "$root"/build/screenshots/framed-*.png
