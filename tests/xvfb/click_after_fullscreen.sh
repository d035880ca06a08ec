#!/usr/bin/env bash
# click_after_fullscreen.sh EXE XTOOL SHOTS -- after fullscreen and back, the pointer brought from outside the
# window onto the start button in one move clicks it: the click lands where the pointer is, not where it was
# when the window changed. Once from a windowed start (F11, F11), once from --fullscreen (F11).
set -euo pipefail
exe=$1
XTOOL=$2
shots=$3
. "$(dirname "$0")/xvfb_lib.sh"
xvfb_start 1280x720
xvfb_need_wm
mkdir -p "$shots"
cd "$(dirname "$exe")"

# run NAME PRESSES [GAME ARGS...]
run() {
  local name=$1 presses=$2 wid ox oy changed
  shift 2
  game_start "$exe" "$@"
  wid=$(xvfb_wait_window) || { echo "$name: no window appeared"; exit 1; }
  sleep 0.5
  # Outside the window whatever its place: the screen's bottom-right corner.
  xdotool mousemove 1275 715
  sleep 0.3
  for _ in $(seq "$presses"); do
    xvfb_press F11
    sleep 0.7
  done
  xvfb_wait_size "$wid" 640x480
  sleep 0.5
  xvfb_click_start "$wid" "$shots" "$name"
  kill "$GAME_PID"
  wait "$GAME_PID" 2>/dev/null || true
}

run windowed 2
run fullscreen-start 1 --fullscreen
