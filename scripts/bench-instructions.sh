#!/usr/bin/env bash
# Counts the instructions of one benchmark with valgrind's callgrind: a figure that stays
# the same from run to run on a shared, loaded machine, where times vary two- to three-fold.
#
#   scripts/bench-instructions.sh <benchmark program> <benchmark name> [function]
#
# Runs one iteration of the benchmark (--benchmark_min_time=0; a benchmark with a fixed
# count of iterations runs them all) and prints the instructions executed inside
# <function> (a callgrind --toggle-collect pattern such as 'CBldgCalcR::CalcBldgHLHG*';
# calls nested in it count), in all and per iteration. Without a function it counts the
# whole benchmark function, its set-up included. Example:
#   scripts/bench-instructions.sh build/bench/bench_calc 'BM_CalcAndCheckBuilding/1$' \
#       'CBldgCalcR::*Bldg*'
set -euo pipefail
if [ $# -lt 2 ]; then
    sed -n '4,14p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
fi
command -v valgrind >/dev/null || { echo "valgrind is not installed (apt-get install valgrind)" >&2; exit 1; }
program=$1
name=$2
pattern=${3:-}
if [ -z "$pattern" ]; then
    # The benchmark function: the name before its argument, e.g. BM_CalcOnly of BM_CalcOnly/1.
    base=${name%%/*}
    base=${base//[\^\$]/}
    pattern="*${base}(*"
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} valgrind --tool=callgrind --collect-atstart=no \
    --toggle-collect="$pattern" --callgrind-out-file="$out/callgrind.out" \
    "$program" --benchmark_min_time=0 --benchmark_filter="$name" >"$out/bench.txt" 2>"$out/valgrind.txt" \
    || { cat "$out/valgrind.txt" >&2; exit 1; }
line=$(grep -E '^BM_' "$out/bench.txt" | head -1) || { echo "no benchmark matches $name" >&2; exit 1; }
echo "$line"
iterations=$(awk '{print $6}' <<<"$line")
total=$(sed -n 's/^summary: *//p;s/^totals: *//p' "$out/callgrind.out" | head -1)
echo "${total:-0} instructions in $pattern over $iterations iteration(s):" \
    "$(( ${total:-0} / iterations )) per iteration"
