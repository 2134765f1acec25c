#!/usr/bin/env bash
# Builds the suite and its benchmarks in Release into build-bench/ and prints a table: start-up
# in each language the suite speaks against its content twin (the same window built from stock
# widgets, in English, and showing each language's texts) and an empty Qt window (instructions, wall and CPU time, peak memory), each
# user action inside one process beside the tree result window's content twin, memory with every
# window open and over many rounds of use, how the cost of some actions grows with their input,
# what a whole text in one event costs the text boxes, and the command line: a batch of dates to
# JSON lines and a single sign's start-up beside a bare QCoreApplication. Instructions are counted
# by callgrind.
# Verdicts are given only where a target compares the suite's own work.
# Usage: tools/run-bench.sh [startup] [paired runs, default 10] [rounds, default 1000]
# With "startup" first, only the start-up table is built and measured.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-bench"
only_startup=
if [ "${1:-}" = startup ]; then
    only_startup=1
    shift
fi
runs="${1:-10}"
rounds="${2:-1000}"
"$root/tools/deps.sh" bench
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
targets=(bench_floor bench_twin bench_startup)
if [ -z "$only_startup" ]; then
    targets+=(bench_actions bench_memory bench_scaling bench_inputs bench_coreline
              celtic-astrology-suite)
fi
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}" >/dev/null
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
# The suite in each language it speaks (English first), each a run of its own; the twin in
# English, which the targets compare with, and in each other language, which shows what that
# language's texts cost stock widgets.
mapfile -t spoken < <("$bench/bench_startup" languages 2>/dev/null | grep -v '^en$')
spoken=(en "${spoken[@]}")
rows=(floor text twin)
for language in "${spoken[@]}"; do
    if [ "$language" != en ]; then
        rows+=("twin-$language")
    fi
    rows+=("suite-$language")
done
# Each row: its label, then the command that measures it.
command_of() {
    case "$1" in
        floor) echo "$bench/bench_floor" ;;
        text) echo "$bench/bench_floor text" ;;
        twin) echo "$bench/bench_twin" ;;
        twin-*) echo "$bench/bench_twin ${1#twin-}" ;;
        suite-*) echo "$bench/bench_startup ${1#suite-}" ;;
    esac
}
label_of() {
    case "$1" in
        floor) echo "floor (reference)" ;;
        text) echo "floor, one line of text" ;;
        twin) echo "content twin (en)" ;;
        twin-*) echo "content twin, ${1#twin-}" ;;
        suite-*) echo "suite, ${1#suite-}" ;;
    esac
}
declare -A ir
for row in "${rows[@]}"; do
    # shellcheck disable=SC2046 # the command is split into program and argument on purpose
    ir[$row]=$(instructions $(command_of "$row"))
    : > "$out/$row.times"
done
for _ in $(seq "$runs"); do
    for row in "${rows[@]}"; do
        # shellcheck disable=SC2046
        timed $(command_of "$row") >> "$out/$row.times"
    done
done
# The twin in the row's own language, for the suite's rows.
own_twin() {
    case "$1" in
        suite-en) echo twin ;;
        suite-*) echo "twin-${1#suite-}" ;;
    esac
}
printf "%-26s %16s %10s %10s %12s %10s %10s\n" "" "instructions" "wall ms" "CPU ms" "peak KiB" \
    "x twin" "x own twin"
for row in "${rows[@]}"; do
    wall=$(awk '{ print $1 }' "$out/$row.times" | median)
    cpu=$(awk '{ print $2 }' "$out/$row.times" | median)
    peak=$(awk '{ print $3 }' "$out/$row.times" | median)
    own=
    if [ -n "$(own_twin "$row")" ]; then
        own=$(awk -v s="${ir[$row]}" -v w="${ir[$(own_twin "$row")]}" \
            'BEGIN { printf "%.3f", s / w }')
    fi
    printf "%-26s %16s %10.1f %10.1f %12.0f %10.3f %10s\n" "$(label_of "$row")" "${ir[$row]}" \
        "$wall" "$cpu" "$peak" "$(awk -v s="${ir[$row]}" -v w="${ir[twin]}" 'BEGIN { print s / w }')" \
        "$own"
done
floor_ir=${ir[floor]}
floor_peak=$(awk '{ print $3 }' "$out/floor.times" | median)
awk -v s="${ir[suite-en]}" -v f="$floor_ir" -v t="${ir[text]}" 'BEGIN {
    printf "(for reference: the suite in English is %.2f x the floor, %.2f x the floor with one " \
           "line of text)\n", s / f, s / t }'
for language in "${spoken[@]}"; do
    awk -v language="$language" -v s="${ir[suite-$language]}" -v w="${ir[twin]}" \
        -v e="${ir[suite-en]}" -v t="${ir[twin-$language]:-${ir[twin]}}" 'BEGIN {
        r = s / w; d = 100 * (s - e) / e
        if (language == "en") {
            printf "start-up instructions, en: %.3f x the content twin (target <= 1.0): %s\n", r,
                   (r <= 1.0 ? "met" : "NOT MET")
        } else {
            printf "start-up instructions, %s: %.3f x the content twin, %+.1f %% on English " \
                   "(targets <= 1.0 and <= 2 %%): %s; the twin in %s: %+.1f %% on English\n",
                   language, r, d, (r <= 1.0 && d <= 2 ? "met" : "NOT MET"), language,
                   100 * (t - w) / w
        } }'
done
if [ -n "$only_startup" ]; then
    exit 0
fi
echo
echo "## Actions, each alone after start-up"
echo "(reference rows: plain Qt sub-windows in the same area; the twin rows: the content twins"
echo " of the tree program's input and result windows, shown where and when the suite shows its"
echo " own, in a run of their own)"
dumps actions "$bench/bench_actions" > "$out/action-rows.txt"
dumps twin "$bench/bench_actions" twin >> "$out/action-rows.txt"
awk -F'\t' -v f="$floor_ir" '{
    printf "%-38s %14s %7.2f %% of the floor'"'"'s start-up\n", $2, $1, 100 * $1 / f }' "$out/action-rows.txt"
awk -F'\t' '{ ir[$2] = $1 } END {
    own = ir["open tree program"] + ir["tree sign action"]
    if (ir["twin: tree result window"] > 0) {
        printf "(for reference: open tree program + tree sign action is %.3f x the result " \
               "window'"'"'s twin alone)\n", own / ir["twin: tree result window"]
    }
    twins = ir["twin: tree input window"] > 0 && ir["twin: tree result window"] > 0 \
            ? ir["twin: tree input window"] + ir["twin: tree result window"] : 0
    verdict("open tree program + tree sign action", "the twins of both windows", own, twins)
    verdict("print to PDF again", "the first print", ir["print report to PDF, again"],
            ir["print report to PDF"]) }
    # A row that is missing is no measurement, never a met target.
    function verdict(what, against, own, reference) {
        if (own <= 0 || reference <= 0) {
            printf "%s: NOT MEASURED\n", what
            return
        }
        printf "%s: %.3f x %s (target <= 1.0): %s\n", what, own / reference, against,
               (own <= reference ? "met" : "NOT MET") }' "$out/action-rows.txt"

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

echo
echo "## Command line"
suite="$build/src/app/celtic-astrology-suite"
# A batch of n dates, every day from 1900 on in turn, with a name column.
dates() {
    python3 -c '
import datetime, sys
n = int(sys.argv[1])
day, last = datetime.date(1900, 1, 1), datetime.date(2099, 12, 31)
out = sys.stdout
out.write("name,date\n")
for i in range(n):
    out.write("Person %d,%s\n" % (i, day.isoformat()))
    day = day + datetime.timedelta(days=1) if day < last else datetime.date(1900, 1, 1)' "$1"
}
dates 100000 > "$out/100k.csv"
dates 10000 > "$out/10k.csv"
dates 1000000 > "$out/1m.csv"
dates 0 > "$out/0.csv"
batch_ir=$(instructions "$suite" tree --batch "$out/100k.csv" --format json)
empty_ir=$(instructions "$suite" tree --batch "$out/0.csv" --format json)
: > "$out/batch.times"
for _ in $(seq 3); do
    timed "$suite" tree --batch "$out/100k.csv" --format json >> "$out/batch.times"
done
batch_wall=$(awk '{ print $1 }' "$out/batch.times" | median)
awk -v b="$batch_ir" -v e="$empty_ir" -v w="$batch_wall" 'BEGIN {
    printf "batch of 100000 dates to JSON lines: %.0f instructions and %.2f us wall per row\n",
           (b - e) / 100000, 1000 * w / 100000 }'
peak_10k=$(timed "$suite" tree --batch "$out/10k.csv" --format json | awk '{ print $3 }')
peak_1m=$(timed "$suite" tree --batch "$out/1m.csv" --format json | awk '{ print $3 }')
awk -v a="$peak_10k" -v b="$peak_1m" 'BEGIN {
    printf "peak memory: %d KiB for 10000 rows, %d KiB for 1000000 rows (target flat, within " \
           "1 MiB): %s\n", a, b, (b - a <= 1024 ? "met" : "NOT MET") }'
core_ir=$(instructions "$bench/bench_coreline")
tree_ir=$(instructions "$suite" tree 1985-05-15)
: > "$out/core.times"
: > "$out/tree.times"
for _ in $(seq "$runs"); do
    timed "$bench/bench_coreline" >> "$out/core.times"
    timed "$suite" tree 1985-05-15 >> "$out/tree.times"
done
printf "%-34s %16s %10s %10s %12s\n" "" "instructions" "wall ms" "CPU ms" "peak KiB"
for which in core tree; do
    case "$which" in
        core) count=$core_ir; label="QCoreApplication, one line" ;;
        tree) count=$tree_ir; label="tree 1985-05-15" ;;
    esac
    printf "%-34s %16s %10.1f %10.1f %12.0f\n" "$label" "$count" \
        "$(awk '{ print $1 }' "$out/$which.times" | median)" \
        "$(awk '{ print $2 }' "$out/$which.times" | median)" \
        "$(awk '{ print $3 }' "$out/$which.times" | median)"
done
