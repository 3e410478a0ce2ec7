#!/usr/bin/env bash
# Sets up the machine, builds, and starts the residential program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh build
exec build/programs/residential/quorvent-residential "$@"
