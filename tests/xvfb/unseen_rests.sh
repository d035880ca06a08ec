#!/usr/bin/env bash
# unseen_rests.sh EXE XTOOL SHOTS -- with --low-power, a window that nobody can see draws nothing and rests as a
# minimised one does, and is drawn again at once when it is seen. Out of sight on bare Xvfb: covered entirely by
# another window, and on an i3-like workspace out of sight (its frame unmapped, the window itself still mapped);
# under openbox: covered, and iconified. For each, over a few seconds seen and then unseen: the game's main thread
# wakes (its voluntary context switches) about once a display frame seen and at most every third frame unseen,
# and the whole process's CPU time drops with it; seen again, the picture is back within half a second.
set -euo pipefail
exe=$1
XTOOL=$2
shots=$3
. "$(dirname "$0")/xvfb_lib.sh"
xvfb_start 3300x2500
mkdir -p "$shots"
cd "$(dirname "$exe")"
# A large window, so that drawing costs enough to tell from resting.
game_start "$exe" --low-power --window 3200x2400
game=$GAME_PID
wid=$(xvfb_wait_window) || { echo "no game window"; exit 1; }
sleep 2

# measure NAME: wakes of the main thread a second, and CPU ticks of the whole process, over 3 s, as "WAKES TICKS".
measure() {
  local w0 c0 w1 c1
  w0=$(awk '/^voluntary_ctxt_switches/{print $2}' "/proc/$game/task/$game/status")
  c0=$(awk '{print $14 + $15}' "/proc/$game/stat")
  sleep 3
  w1=$(awk '/^voluntary_ctxt_switches/{print $2}' "/proc/$game/task/$game/status")
  c1=$(awk '{print $14 + $15}' "/proc/$game/stat")
  echo "$(((w1 - w0) / 3)) $((c1 - c0))"
}
# The start button's blue fill is on the window's picture.
shown() {
  xvfb_shot "$wid" "$1"
  [ -n "$("$XTOOL" box "$1" '#00A2E8')" ]
}

# Hide and show commands of each way out of sight, run as "$hide" and "$show".
cover_hide() {
  "$XTOOL" other 0 0 3300x2500 >"$XVFB_TMP/cover" &
  COVER=$!
  xvfb_stop_on_exit "$COVER"
  for _ in $(seq 100); do [ -s "$XVFB_TMP/cover" ] && break; sleep 0.1; done
  [ -s "$XVFB_TMP/cover" ] || { echo "the covering window did not open"; exit 1; }
}
cover_show() {
  kill "$COVER"
  wait "$COVER" 2>/dev/null || true
}
workspace_hide() { echo hide >&"${WS[1]}" && read -r -t 5 _ <&"${WS[0]}"; }
workspace_show() { echo show >&"${WS[1]}" && read -r -t 5 _ <&"${WS[0]}"; }
iconify_hide() { xdotool windowminimize --sync "$wid"; }
iconify_show() { xdotool windowactivate --sync "$wid"; }

if [ -n "${QV_WM:-}" ]; then ways=(cover iconify); else ways=(cover workspace); fi
failed=0
for way in "${ways[@]}"; do
  if [ "$way" = workspace ] && [ -z "${WS_PID:-}" ]; then
    coproc WS { "$XTOOL" workspace "$wid"; }
    WS_PID=$!
    xvfb_stop_on_exit "$WS_PID"
    read -r -t 5 ready <&"${WS[0]}" && [ "$ready" = ready ] || { echo "the workspace did not take the window"; exit 1; }
    sleep 1
  fi
  read -r seen_wakes seen_ticks < <(measure)
  "${way}_hide"
  sleep 0.5
  read -r unseen_wakes unseen_ticks < <(measure)
  "${way}_show"
  back=no
  for _ in 1 2 3 4 5; do
    sleep 0.1
    shown "$shots/$way-again.png" && { back=yes; break; }
  done
  echo "$way: seen $seen_wakes wakes/s, $seen_ticks ticks in 3 s; unseen $unseen_wakes wakes/s, $unseen_ticks" \
    "ticks; drawn again within half a second: $back"
  # 60 frames a second seen, fewer when a loaded machine cannot draw the large window that fast; every third frame
  # unseen is 20 wakes a second, and some come with input or events. Seen, the pace must be the faster one.
  if [ "$seen_wakes" -le 30 ]; then echo "$way: the window seen woke only $seen_wakes times a second"; failed=1; fi
  if [ "$unseen_wakes" -gt 30 ]; then echo "$way: out of sight, the game still woke $unseen_wakes times a second"; failed=1; fi
  # Drawing at a third of the rate would cost a third; resting costs next to nothing.
  if [ "$unseen_ticks" -gt $((seen_ticks / 10 + 2)) ]; then
    echo "$way: out of sight, the game took $unseen_ticks ticks against $seen_ticks seen: it still draws"
    failed=1
  fi
  [ "$back" = yes ] || { echo "$way: seen again, the picture did not come back at once"; failed=1; }
  sleep 1
done
kill "$game"
exit "$failed"
