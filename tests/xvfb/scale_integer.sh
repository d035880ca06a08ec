#!/usr/bin/env bash
# scale_integer.sh EXE XTOOL SHOTS -- --scale integer on a 1080p X screen: fullscreen shows the picture at exactly
# 2x, 1280 x 960 in the middle between black bars, every picture pixel a 2 x 2 block of the screen, and a click
# on the start button where it is shown starts the stage. In a window too small for 2x the picture is 1:1 in the
# middle of the client.
set -euo pipefail
exe=$1
XTOOL=$2
shots=$3
. "$(dirname "$0")/xvfb_lib.sh"
xvfb_start 1920x1080
xvfb_need_wm
mkdir -p "$shots"
cd "$(dirname "$exe")"

game_start "$exe" --fullscreen --scale integer
wid=$(xvfb_wait_window) || { echo "no window appeared"; exit 1; }
xvfb_wait_size "$wid" 1920x1080
# Off the picture, so that the title's cursor picture is not drawn over the button.
xdotool mousemove 5 5
sleep 1
full=$shots/fullscreen-title.png
xvfb_shot root "$full"
xvfb_picture_at "$full" 1280x960+320+60 2
echo "fullscreen: the picture is 1280x960 at (320,60), every pixel 2x2"

# The start button, logical (300..495, 300..394), is shown at twice that from the picture's corner.
xdotool mousemove $((320 + 397 * 2)) $((60 + 347 * 2)) click 1
for _ in $(seq 25); do
  sleep 0.2
  xvfb_shot root "$shots/fullscreen-after-click.png"
  changed=$(xvfb_changed "$full" "$shots/fullscreen-after-click.png" 390x188+920+660)
  [ "$changed" -gt 20000 ] && break
done
echo "button region changed by $changed pixels"
[ "$changed" -gt 20000 ] || { echo "the click on the start button did not start play"; exit 1; }
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true

# A 1000 x 800 window holds 1x only: 640 x 480 at (180, 160) of the client.
game_start "$exe" --window 1000x800 --scale integer
wid=$(xvfb_wait_window) || { echo "no window appeared"; exit 1; }
xvfb_wait_size "$wid" 1000x800
xdotool mousemove 1900 1060
sleep 1
xvfb_shot "$wid" "$shots/window-title.png"
xvfb_picture_at "$shots/window-title.png" 640x480+180+160 1
echo "window: the picture is 640x480 at (180,160)"
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
