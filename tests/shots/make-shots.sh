#!/usr/bin/env bash
# make-shots.sh BUILD_DIR -- renders the README's screenshots into docs/img; the test suite compares with these.
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/../.." && pwd)
cmake --build "$build" --target qv_shots
# The title's mouse picture is test.bmp, which the game opens from the working directory.
(cd "$build" && ./tests/shots/qv_shots "$root/docs/img")
