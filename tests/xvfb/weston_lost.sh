#!/usr/bin/env bash
# weston_lost.sh EXE -- the game as a native Wayland client, under weston on its X11 backend inside the test's
# Xvfb, and the compositor dies under it: the game ends with status 1 and says why, as it does when an X server
# goes away, rather than ending as if the player had closed it.
set -euo pipefail
exe=$1
. "$(dirname "$0")/xvfb_lib.sh"
command -v weston >/dev/null || { echo "SKIP: weston is not installed (scripts/setup installs it)"; exit 77; }
xvfb_start 900x700
export XDG_RUNTIME_DIR=$XVFB_TMP/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=x11-backend.so --use-pixman --width=800 --height=600 --socket=qv-wayland --idle-time=0 \
  >"$XVFB_TMP/weston.log" 2>&1 &
weston=$!
xvfb_stop_on_exit "$weston"
wayland_wait weston "$XVFB_TMP/weston.log" qv-wayland >/dev/null

cd "$(dirname "$exe")"
GAME_ERR=$XVFB_TMP/game-stderr.txt
WAYLAND_DISPLAY=qv-wayland SDL_VIDEODRIVER=wayland SDL_AUDIODRIVER=dummy "$exe" 2>"$GAME_ERR" &
game=$!
xvfb_stop_on_exit "$game"
sleep 3
kill -0 "$game" 2>/dev/null || { echo "the game ended before the compositor did"; exit 1; }

kill "$weston"
status=0
for _ in $(seq 100); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$game" 2>/dev/null && { echo "the game still runs 10 s after its compositor died"; exit 1; }
wait "$game" || status=$?
echo "the game ended with status $status; it said:"
cat "$GAME_ERR"
[ "$status" = 1 ] || { echo "status $status, not 1, when the compositor died"; exit 1; }
grep -qi 'wayland' "$GAME_ERR" || { echo "no word of the lost Wayland display"; exit 1; }
