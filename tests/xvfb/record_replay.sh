#!/usr/bin/env bash
# record_replay.sh -- a session recorded in a real window with keys held as a player holds them (at least 150 ms)
# and clicks, then replayed without a window: the replay prints the lines the live run printed. Two runs: one
# that runs, jumps and leaves with Escape, one that the window's close ends. The kept clear of the tests replays
# too, in a window as without one, deaf to live keys, and a close during a replay ends it with status 0. A
# damaged recording is refused with status 2, and a file that cannot be written with status 1.
set -euo pipefail
exe=$1
XTOOL=$2
work=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_lib.sh"
rm -rf "$work"
mkdir -p "$work"
xvfb_start
cd "$(dirname "$exe")"

rec=$work/session.qvrec
GAME_OUT=$work/live.txt
SDL_AUDIODRIVER=dummy "$exe" --record "$rec" >"$GAME_OUT" 2>"$work/live-err.txt" &
GAME_PID=$!
xvfb_stop_on_exit "$GAME_PID"
wid=$(xvfb_wait_window) || { echo "no window appeared"; exit 1; }
sleep 0.5
xdotool windowfocus --sync "$wid" 2>/dev/null || true
xvfb_click_start "$wid" "$work" first
xdotool keydown Right
sleep 0.6
xdotool keydown Up
sleep 0.2
xdotool keyup Up
sleep 0.5
xdotool keyup Right
sleep 0.3
xvfb_press Escape
sleep 0.5
xvfb_click_start "$wid" "$work" second
xdotool keydown Right
sleep 1.2
xdotool keyup Right
"$XTOOL" close "$wid"
for _ in $(seq 100); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
status=0
wait "$GAME_PID" || status=$?
[ "$status" = 0 ] || { cat "$work/live-err.txt"; echo "FAIL: the recording game ended with status $status"; exit 1; }
echo "live:"
sed 's/^/  /' "$GAME_OUT"
[ "$(wc -l <"$GAME_OUT")" = 2 ] || { echo "FAIL: two runs, two lines, not $(wc -l <"$GAME_OUT")"; exit 1; }
grep -q '^left ' "$GAME_OUT" || { echo "FAIL: the runs were left"; exit 1; }

# Without a window and without a display: the same lines, at full speed.
start=$(date +%s%N)
env -u DISPLAY -u WAYLAND_DISPLAY "$exe" --replay "$rec" --no-window >"$work/replay.txt" 2>"$work/replay-err.txt" ||
  { cat "$work/replay-err.txt"; echo "FAIL: the replay ended with status $?"; exit 1; }
ms=$((($(date +%s%N) - start) / 1000000))
cmp -s "$GAME_OUT" "$work/replay.txt" || { diff "$GAME_OUT" "$work/replay.txt"; echo "FAIL: the replay's lines differ"; exit 1; }
[ -s "$work/replay-err.txt" ] && { cat "$work/replay-err.txt"; echo "FAIL: the replay said something on stderr"; exit 1; }
echo "replayed without a window in $ms ms: the same lines"

kept=$here/../data/recordings/clear.qvrec
out=$(env -u DISPLAY "$exe" --replay "$kept" --no-window)
[ "$out" = "cleared 00:10.500" ] || { echo "FAIL: the kept clear replays as '$out'"; exit 1; }
echo "the kept clear: $out"

# The kept clear in a real window, in real time: the same line, whatever keys and clicks come live (Escape held
# 200 ms would leave the run, Left held a second would keep the route from the goal). The recording ends with
# its window closed, and so does the replay, with status 0.
GAME_OUT=$work/window.txt
GAME_ERR=$work/window-err.txt
SDL_AUDIODRIVER=dummy "$exe" --replay "$kept" >"$GAME_OUT" 2>"$GAME_ERR" &
GAME_PID=$!
xvfb_stop_on_exit "$GAME_PID"
wid=$(xvfb_wait_window) || { echo "no replay window appeared"; exit 1; }
xdotool windowfocus --sync "$wid" 2>/dev/null || true
sleep 3
xdotool keydown Left
sleep 1
xdotool keyup Left
xvfb_press Escape
read -r ox oy < <(xvfb_origin "$wid")
xdotool mousemove "$((ox + 20))" "$((oy + 20))" click 1
for _ in $(seq 300); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$GAME_PID" 2>/dev/null && { echo "FAIL: the replay in a window did not end with its recording"; exit 1; }
status=0
wait "$GAME_PID" || status=$?
[ "$status" = 0 ] || { echo "FAIL: the replay in a window ended with status $status"; exit 1; }
[ "$(cat "$GAME_OUT")" = "cleared 00:10.500" ] || { echo "FAIL: the kept clear replays in a window as '$(cat "$GAME_OUT")'"; exit 1; }
[ -s "$GAME_ERR" ] && { echo "FAIL: the replay in a window said something on stderr"; exit 1; }
echo "the kept clear in a window, with live keys held: $(cat "$GAME_OUT")"

# Closed during the replay's run: status 0, and no line, as the run it was showing is nobody's.
GAME_OUT=$work/closed.txt
GAME_ERR=$work/closed-err.txt
SDL_AUDIODRIVER=dummy "$exe" --replay "$kept" >"$GAME_OUT" 2>"$GAME_ERR" &
GAME_PID=$!
xvfb_stop_on_exit "$GAME_PID"
wid=$(xvfb_wait_window) || { echo "no replay window appeared"; exit 1; }
sleep 4
"$XTOOL" close "$wid"
for _ in $(seq 100); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
status=0
wait "$GAME_PID" || status=$?
[ "$status" = 0 ] || { echo "FAIL: a replay closed during its run ended with status $status"; exit 1; }
[ -s "$GAME_OUT" ] && { echo "FAIL: a replay closed during its run printed '$(cat "$GAME_OUT")'"; exit 1; }
[ -s "$GAME_ERR" ] && { echo "FAIL: a replay closed during its run said something on stderr"; exit 1; }
echo "a replay closed during its run: status 0, no line"
GAME_ERR=

# A device that takes no byte: refused before any window, with status 1 and the file's name.
s=0
"$exe" --record /dev/full >"$work/full.out" 2>"$work/full.err" || s=$?
[ "$s" = 1 ] || { echo "FAIL: --record /dev/full gave status $s"; exit 1; }
grep -q '^quorvane: cannot write the recording /dev/full: ' "$work/full.err" ||
  { cat "$work/full.err"; echo "FAIL: --record /dev/full said otherwise"; exit 1; }
echo "--record /dev/full: status 1, $(cat "$work/full.err")"

# A byte of the first block changed: its check fails.
cp "$rec" "$work/damaged.qvrec"
printf '\377' | dd of="$work/damaged.qvrec" bs=1 seek=20 conv=notrunc status=none
s=0
env -u DISPLAY "$exe" --replay "$work/damaged.qvrec" --no-window >"$work/damaged.out" 2>"$work/damaged.err" || s=$?
[ "$s" = 2 ] || { echo "FAIL: a damaged recording gave status $s"; exit 1; }
[ -s "$work/damaged.out" ] && { echo "FAIL: a damaged recording printed lines"; exit 1; }
echo "a damaged recording: status 2, $(cat "$work/damaged.err")"
