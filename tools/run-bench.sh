#!/usr/bin/env bash
# Builds the suite and its benchmarks in Release into build-bench/ and prints a table: start-up
# against an empty Qt window (instructions, wall and CPU time, peak memory), each user action
# inside one process, memory with every window open and over many rounds of use, and how the
# cost of some actions grows with their input, and what a whole text in one event costs the text
# boxes. Instructions are counted by callgrind.
# Usage: tools/run-bench.sh [paired runs, default 10] [rounds, default 1000]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-bench"
runs="${1:-10}"
rounds="${2:-1000}"
"$root/tools/deps.sh" bench
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)" --target bench_floor bench_startup bench_actions \
    bench_memory bench_scaling bench_inputs >/dev/null
bench="$build/bench"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 TZ=UTC XDG_RUNTIME_DIR="$out"

# Instructions of a whole process, as callgrind counts them.
instructions() {
    valgrind --tool=callgrind --callgrind-out-file="$out/whole.out" "$@" >/dev/null 2>&1
    awk '/^summary:/ { print $2 }' "$out/whole.out"
}

# Every dump a measured program made: "<instructions>\t<action>" per line.
dumps() {
    local name="$1"
    shift
    rm -f "$out/$name".*
    valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out/$name.%p" "$@" \
        >/dev/null 2>&1
    local file
    for file in "$out/$name".*.*; do
        echo "${file##*.} $file"
    done | sort -n | while read -r _ file; do
        awk '/^desc: Trigger: Client Request:/ { sub(/^desc: Trigger: Client Request: /, ""); a = $0 }
             /^totals:/ { n = $2 } END { if (a != "") printf "%s\t%s\n", n, a }' "$file"
    done
}

# One run of a program: wall time and CPU time (user and system) in milliseconds, and peak
# resident memory in KiB, as the kernel accounts them for the child.
timed() {
    python3 -c '
import os, subprocess, sys, time
start = time.perf_counter()
child = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
_, _, usage = os.wait4(child.pid, 0)
print("%.3f %.3f %d" % (1000 * (time.perf_counter() - start),
                        1000 * (usage.ru_utime + usage.ru_stime), usage.ru_maxrss))' "$@"
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2];
                                          else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "## Start-up to the first painted frame"
floor_ir=$(instructions "$bench/bench_floor")
text_ir=$(instructions "$bench/bench_floor" text)
suite_ir=$(instructions "$bench/bench_startup")
: > "$out/floor.times"
: > "$out/text.times"
: > "$out/suite.times"
for _ in $(seq "$runs"); do
    timed "$bench/bench_floor" >> "$out/floor.times"
    timed "$bench/bench_floor" text >> "$out/text.times"
    timed "$bench/bench_startup" >> "$out/suite.times"
done
printf "%-26s %16s %10s %10s %12s\n" "" "instructions" "wall ms" "CPU ms" "peak KiB"
for which in floor text suite; do
    case "$which" in
        floor) ir=$floor_ir; label="floor" ;;
        text) ir=$text_ir; label="floor, one line of text" ;;
        suite) ir=$suite_ir; label="suite" ;;
    esac
    wall=$(awk '{ print $1 }' "$out/$which.times" | median)
    cpu=$(awk '{ print $2 }' "$out/$which.times" | median)
    peak=$(awk '{ print $3 }' "$out/$which.times" | median)
    printf "%-26s %16s %10.1f %10.1f %12.0f\n" "$label" "$ir" "$wall" "$cpu" "$peak"
done
floor_peak=$(awk '{ print $3 }' "$out/floor.times" | median)
awk -v s="$suite_ir" -v f="$floor_ir" -v t="$text_ir" 'BEGIN {
    r = s / f; printf "start-up instructions: %.2f x the floor (target <= 1.25): %s\n", r,
    (r <= 1.25 ? "met" : "NOT MET");
    printf "one line of text alone costs the floor %.2f x; the suite is %.2f x the floor with text\n",
           t / f, s / t }'
echo
echo "## Actions, each alone after start-up (target <= 2 % of the floor's start-up)"
echo "(reference rows: a plain Qt sub-window in the same area, for comparison; no target)"
dumps actions "$bench/bench_actions" | awk -F'\t' -v f="$floor_ir" '{
    p = 100 * $1 / f
    verdict = ($2 ~ /^reference/ ? "" : (p <= 2 ? "met" : "NOT MET"))
    printf "%-38s %14s %7.2f %%  %s\n", $2, $1, p, verdict }'

echo
echo "## Memory"
"$bench/bench_memory" "$rounds" 2>/dev/null | tee "$out/memory.txt"
awk '/^round/ { heap = $9; objects = $13 } END {
    printf "growth over the rounds: heap in use %s KiB, live objects %s (target 0): %s\n", heap,
           objects, (heap + 0 <= 4 && objects + 0 == 0 ? "met" : "NOT MET") }' "$out/memory.txt"
awk -v f="$floor_peak" '/every window open/ { for (i = 1; i <= NF; ++i) if ($i == "peak") p = $(i + 1) }
    END { printf "peak with every window open: %d KiB, floor + %.1f MiB (target <= 15 MiB): %s\n",
          p, (p - f) / 1024, ((p - f) / 1024 <= 15 ? "met" : "NOT MET") }' "$out/memory.txt"

echo
echo "## Scaling with the input"
dumps scaling "$bench/bench_scaling" | awk -F'\t' '{ printf "%-34s %14s\n", $2, $1 }'

echo
echo "## A whole text in one event (instructions; wall ms in one plain run)"
dumps inputs "$bench/bench_inputs" | awk -F'\t' '{ printf "%-34s %14s\n", $2, $1 }'
"$bench/bench_inputs" 2>/dev/null
