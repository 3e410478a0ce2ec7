#!/usr/bin/env bash
# Configures and builds into the given folder; extra arguments go to CMake's configure step.
# Ninja starts no new compile while the machine's load is above twice its cores, so several
# builds at once on one machine share it instead of running it out of memory. QV_JOBS caps
# the parallel compiles of one build (default: the machine's cores).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1; shift
cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
cores=$(nproc)
cmake --build "$dir" -j "${QV_JOBS:-$cores}" -- -l "$((cores * 2))"
