#!/usr/bin/env bash
# footprint.sh EXE -- the whole game process's resident memory and thread count on the title, 640 × 480, with
# --low-power, on a private Xvfb (a display without a GPU, as on this machine), as a row of scripts/bench's table
# against its target. Read from /proc/<pid>/status two seconds after the window appears.
set -euo pipefail
exe=$(realpath "$1")
. "$(dirname "$0")/../tests/xvfb/xvfb_lib.sh"
xvfb_start 1024x768
cd "$(dirname "$exe")"
SDL_AUDIODRIVER=dummy "$exe" --low-power >/dev/null 2>&1 &
GAME_PID=$!
xvfb_stop_on_exit "$GAME_PID"
xvfb_wait_window >/dev/null || { echo "footprint: no window" >&2; exit 1; }
sleep 2
read -r kb threads < <(awk '/^VmRSS:/ { kb = $2 } /^Threads:/ { t = $2 } END { print kb, t }' "/proc/$GAME_PID/status")
awk -v kb="$kb" -v t="$threads" 'BEGIN {
  mb = kb / 1024
  printf "| resident memory and threads of the whole process, `--low-power`, title, 640 × 480, no GPU | %.1f MB, %d threads | — | — | ≤ 48 MB, ≤ 4 threads | %s |\n",
    mb, t, (mb <= 48 && t <= 4 ? "yes" : "no") }'
