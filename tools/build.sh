#!/usr/bin/env bash
# Configures (once) and builds the suite and its tests into build/ beside the sources.
# SUITE_WERROR=ON (as CI sets it) turns compiler warnings into errors.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
if [ ! -f "$build/build.ninja" ] || [ -n "${SUITE_WERROR:-}" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DSUITE_WERROR="${SUITE_WERROR:-OFF}" >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)"
