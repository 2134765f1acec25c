#!/usr/bin/env bash
# Builds the suite and its tests with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer into build-sanitizers/ and runs every test there; any report fails the run.
# Arguments go to ctest (for example -L logic).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-sanitizers"
"$root/tools/deps.sh" test
if [ ! -f "$build/build.ninja" ] || [ -n "${SUITE_WERROR:-}" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DSUITE_SANITIZE=ON -DSUITE_WERROR="${SUITE_WERROR:-OFF}" >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)"

# intercept_tls_get_addr=0: at some scale factors Qt loads a plugin whose thread-local block the
# sanitizer's own bookkeeping records with a nonsense range, and the leak check at exit then
# crashes reading it; without the interception the check scans the threads' static TLS only.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan-system.supp:print_suppressions=0"
cd "$build"
ctest --output-on-failure --timeout 3000 "$@"
