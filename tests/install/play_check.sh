#!/usr/bin/env bash
# play_check.sh -- scripts/play as a player starts it, on a private Xvfb: it sets up, builds the game and opens
# its window, and the game is still running a second later. Stopped then; the build it made stays for reuse.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tests/xvfb/xvfb_lib.sh"
. "$root/tests/lib/checks.sh"
xvfb_start
game_start "$root/scripts/play"
# A first build takes minutes: wait while scripts/play runs, 20 s at a time, up to 20 minutes.
for _ in $(seq 60); do
  wid=$(xvfb_wait_window 2>/dev/null) && break
  kill -0 "$GAME_PID" 2>/dev/null || fail "scripts/play ended before a window appeared"
done
[ -n "${wid:-}" ] || fail "no window from scripts/play in 20 minutes"
sleep 1
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended a second after its window appeared"
echo "scripts/play: the game's window is up ($(xdotool getwindowname "$wid"))"
