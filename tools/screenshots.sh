#!/usr/bin/env bash
# Renders a screenshot of every window of the suite as a user sees it (under Xvfb, framed by the
# openbox window manager) into build/screenshots/framed-*.png, in every language the suite speaks
# (framed-*-<code>.png besides English), and copies the ones the README shows into
# docs/screenshots/ (in each language: the main window and a tree sign).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/deps.sh" test
"$root/tools/build.sh" >/dev/null
cd "$root/build"
QT_QPA_PLATFORM=xcb "$root/tests/support/run-on-x.sh" --window-manager -- \
    tools/framed-screenshots >/dev/null
mkdir -p "$root/docs/screenshots"
for name in main-window tree-result animal-result oracle-result tree-report; do
    cp "screenshots/framed-$name.png" "$root/docs/screenshots/$name.png"
done
for shot in screenshots/framed-tree-result-*.png; do
    language="${shot#screenshots/framed-tree-result-}"
    language="${language%.png}"
    for name in main-window tree-result; do
        cp "screenshots/framed-$name-$language.png" "$root/docs/screenshots/$name-$language.png"
    done
done
ls "$root"/build/screenshots/framed-*.png
