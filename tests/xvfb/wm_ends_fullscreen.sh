#!/usr/bin/env bash
# wm_ends_fullscreen.sh EXE XTOOL SHOTS -- when the window manager itself ends fullscreen (its key, a pager), the
# game follows: the picture fills the window again without black bars, and the next F11 goes fullscreen at once.
set -euo pipefail
exe=$1
XTOOL=$2
shots=$3
. "$(dirname "$0")/xvfb_lib.sh"
xvfb_start 1024x768
xvfb_need_wm
mkdir -p "$shots"
cd "$(dirname "$exe")"
game_start "$exe" --window 800x480
wid=$(xvfb_wait_window) || { echo "no window appeared"; exit 1; }
xvfb_wait_size "$wid" 800x480
sleep 0.5
pixel() { "$XTOOL" pixel "$shots/$1.png" "$2" "$3"; }

xvfb_press F11
xvfb_wait_size "$wid" 1024x768
"$XTOOL" unfullscreen "$wid"
xvfb_wait_size "$wid" 800x480
sleep 0.5
xvfb_shot "$wid" "$shots/after-wm.png"
# The title's white background reaches the window's edges; a 4:3 picture in the middle of 800 x 480 would leave
# black bars 80 pixels wide at both sides.
for x in 10 790; do
  [ "$(pixel after-wm $x 100)" != "#000000" ] || { echo "black bar at x=$x after the window manager ended fullscreen"; exit 1; }
done
xvfb_press F11
xvfb_wait_size "$wid" 1024x768
echo "the window manager ended fullscreen: the picture filled the window, and the next F11 went fullscreen"
