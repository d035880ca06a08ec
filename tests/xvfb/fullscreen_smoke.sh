#!/usr/bin/env bash
# fullscreen_smoke.sh -- on a 16:9 X screen, Alt+Enter fills the screen with the 4:3 picture between black bars,
# a click on the start button where the picture shows it starts the stage, and F11 brings the window back.
set -euo pipefail
exe=$1
XTOOL=$2
shots=$3
. "$(dirname "$0")/xvfb_lib.sh"
xvfb_start 1280x720
xvfb_need_wm
mkdir -p "$shots"

cd "$(dirname "$exe")"
game_start "$exe"
game=$GAME_PID
wid=$(xvfb_wait_window) || { echo "no window appeared"; exit 1; }
sleep 0.5
# The cursor rests where fullscreen will show the start button's middle, the 4:3 picture being 960 x 720 from
# x = 160; in the window at the top-left corner of a bare Xvfb it is below the button. It stays still through the
# toggle and the click.
read -r _ button_x button_y < <("$XTOOL" button 960 720 160 0)
xdotool mousemove "$button_x" "$button_y"

xvfb_press alt+Return
xvfb_wait_size "$wid" 1280x720
sleep 0.5
xvfb_shot root "$shots/fullscreen-title.png"
# The 4:3 area is 960 x 720 from x = 160: bars on both sides, the title's white background between them.
full=$shots/fullscreen-title.png
for x in 10 150 1130 1270; do
  [ "$(xvfb_pixel "$full" $x 360)" = "#000000" ] || { echo "no black bar at x=$x"; exit 1; }
done
[ "$(xvfb_pixel "$full" 640 100)" = "#FFFFFF" ] || { echo "the title is not in the middle"; exit 1; }

xdotool click 1
sleep 0.7
xvfb_shot root "$shots/fullscreen-play.png"
changed=$(xvfb_changed "$shots/fullscreen-title.png" "$shots/fullscreen-play.png" 292x141+610+450)
echo "button region changed by $changed pixels"
[ "$changed" -gt 10000 ] || { echo "the click did not start the stage"; exit 1; }

xvfb_press F11
xvfb_wait_size "$wid" 640x480
echo "Alt+Enter filled the screen, F11 gave the 640x480 window back"
kill "$game"
wait "$game" 2>/dev/null || true
