#!/usr/bin/env bash
# Counts the instructions of a whole process from its start to its first window, with
# valgrind's callgrind, for both programs and for the floor beside them in the same run:
# a process that shows a plain Qt main window with a menu bar, a tree and a line of text
# (bench/bench_plain_window). Start-up should stay within 1.5 times the floor.
#
#   scripts/startup-instructions.sh [build folder]      (default: build)
#
# Each program runs in a private home and settings folder, on the offscreen platform,
# twice: the first start writes the defaults file and the settings; the second is a
# start like any other. A program's count stops when its main window has been shown
# (CProgram::Start returns); the process is then ended.
set -euo pipefail
build=${1:-build}
command -v valgrind >/dev/null || { echo "valgrind is not installed (apt-get install valgrind)" >&2; exit 1; }
floor_program=$build/bench/bench_plain_window
[ -x "$floor_program" ] || { echo "$floor_program is missing: build with benchmarks on" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

# Runs a program under callgrind until the dump after the named function is written,
# then ends it; prints the instructions up to that point.
count_to() {
    local dump_after=$1 name=$2
    shift 2
    local out=$work/$name
    rm -f "$out".cg*
    valgrind --tool=callgrind --dump-after="$dump_after" --callgrind-out-file="$out.cg" \
        "$@" >"$out.log" 2>&1 &
    local pid=$!
    local waited=0
    until grep -q '^totals:' "$out.cg.1" 2>/dev/null; do
        if ! kill -0 "$pid" 2>/dev/null; then
            break
        fi
        sleep 1
        waited=$((waited + 1))
        if [ "$waited" -ge 300 ]; then
            echo "$name did not show its first window within 300 s" >&2
            break
        fi
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    sed -n 's/^totals: *//p' "$out.cg.1" 2>/dev/null | head -1
}

floor=$(count_to 'StartPlainWindow*' floor "$floor_program")
[ -n "$floor" ] || { echo "the floor program gave no count" >&2; exit 1; }
printf '%-34s %12s instructions\n' "floor (plain main window)" "$floor"
for program in "$build"/programs/residential/quorvent-residential \
               "$build"/programs/commercial/quorvent-commercial; do
    [ -x "$program" ] || continue
    name=$(basename "$program")
    home=$work/home-$name
    mkdir -p "$home"
    for start in first later; do
        count=$(HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
                count_to 'CProgram::Start()' "$name-$start" "$program")
        if [ -z "$count" ]; then
            echo "$name ($start start) gave no count" >&2
            continue
        fi
        ratio=$(awk -v a="$count" -v b="$floor" 'BEGIN { printf "%.2f", a / b }')
        printf '%-34s %12s instructions, %s times the floor\n' "$name, $start start" "$count" "$ratio"
    done
done
