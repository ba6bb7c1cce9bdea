#!/usr/bin/env bash
# The full kill test, run by hand: 500 rounds of SIGKILL during F2 and F3 saves
# (the end-to-end suite runs 100).  Builds the programs first, like ./test.
#   tests/save_kill_full.sh [ROUNDS]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build-test"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DLANDFORM_SANITIZE=ON -DLANDFORM_TESTS=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target menuhost landform landreport >/dev/null
KILL_ROUNDS="${1:-500}" bash "$here/tests/e2e/save_kill.sh" "$build" "$here"
