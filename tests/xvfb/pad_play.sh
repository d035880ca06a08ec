#!/usr/bin/env bash
# pad_play.sh -- a pad alone plays the real game in a window: a virtual pad (virtual_pad.c, preloaded) moves the
# pointer onto the start button with the right stick, A starts play, the d-pad runs the stage and Back returns
# to the title; then with --no-gamepad the same pad starts nothing.
set -euo pipefail
exe=$1
XTOOL=$2
shots=$3
pad=$4
. "$(dirname "$0")/xvfb_lib.sh"
xvfb_start
mkdir -p "$shots"
cd "$(dirname "$exe")"

# SDL's controller numbering: A 0, Back 4, Start 6, d-pad right 14; right stick vertical is axis 3.
run() {  # run NAME [OPTIONS...]: the pad's session; leaves the shots NAME-*.png
  local name=$1 fifo=$XVFB_TMP/pad-fifo wid ox oy
  shift
  rm -f "$fifo"
  mkfifo "$fifo"
  QV_PAD_FIFO=$fifo LD_PRELOAD=$pad game_start "$exe" "$@"
  exec 3<>"$fifo"
  wid=$(xvfb_wait_window) || { echo "no window appeared"; exit 1; }
  sleep 0.7
  read -r ox oy < <(xvfb_origin "$wid")
  xdotool mousemove $((ox + 320)) $((oy + 240))  # the pad's pointer starts where the real one is
  sleep 0.2
  xvfb_shot "$wid" "$shots/$name-title.png"
  echo "a 3 32767" >&3
  sleep 0.15
  echo "a 3 0" >&3
  sleep 0.1
  echo "b 0 1" >&3
  sleep 0.2
  echo "b 0 0" >&3
  sleep 0.5
  xvfb_shot "$wid" "$shots/$name-play-start.png"
  echo "b 14 1" >&3
  sleep 1.5
  echo "b 14 0" >&3
  xvfb_shot "$wid" "$shots/$name-play-later.png"
  echo "b 4 1" >&3
  sleep 0.2
  echo "b 4 0" >&3
  sleep 0.5
  xvfb_shot "$wid" "$shots/$name-back.png"
  exec 3>&-
  kill "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
  grep -q "virtual pad attached at 0" "$GAME_ERR" && echo "$name: the pad was plugged in" || echo "$name: no pad"
}
differ() { xvfb_changed "$shots/$1.png" "$shots/$2.png" "$3"; }

read -r button _ < <("$XTOOL" button)
run pad
started=$(differ pad-title pad-play-start "$button")
scrolled=$(differ pad-play-start pad-play-later 440x240+200+40)
back=$(differ pad-title pad-back "$button")
echo "pad: button region changed by $started, scenery by $scrolled; after Back the button region differs by $back"
[ "$started" -gt 5000 ] || { echo "A on the start button did not start play"; exit 1; }
[ "$scrolled" -gt 5000 ] || { echo "the d-pad did not run the stage"; exit 1; }
[ "$back" -lt 1000 ] || { echo "Back did not return to the title"; exit 1; }

run off --no-gamepad
ignored=$(differ off-title off-play-start "$button")
echo "--no-gamepad: button region changed by $ignored"
[ "$ignored" -lt 1000 ] || { echo "--no-gamepad still let the pad start play"; exit 1; }
