#!/usr/bin/env bash
# make-shots.sh BUILD_DIR -- renders the README's screenshots into docs/img (recompressed when ImageMagick is there).
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/../.." && pwd)
cmake --build "$build" --target qv_shots
# The title's mouse picture is test.bmp, which the game opens from the working directory.
(cd "$build" && ./tests/shots/qv_shots "$root/docs/img")
if command -v convert >/dev/null; then
  for f in "$root"/docs/img/shot-*.png; do convert "$f" -define png:compression-level=9 "$f"; done
fi
