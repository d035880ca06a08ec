#!/usr/bin/env bash
# scale_integer.sh EXE XTOOL SHOTS -- --scale integer on a 1080p X screen: fullscreen shows the picture at exactly
# 2x, 1280 x 960 in the middle between black bars, every picture pixel a 2 x 2 block of the screen, and a click
# on the start button where it is shown starts the stage. In a window too large for 2x the picture is 1:1 in the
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

# all_black FILE WxH+X+Y WHAT: fails naming WHAT unless every pixel of the rectangle is black.
all_black() {
  local other
  other=$(xvfb_not_colour "$1" "$2" "#000000")
  [ "$other" -eq 0 ] || { echo "$3: $other pixels are not black"; exit 1; }
}
# drawn FILE WxH+X+Y WHAT: fails naming WHAT when the rectangle is all black (the picture does not reach it).
drawn() {
  [ "$(xvfb_not_colour "$1" "$2" "#000000")" -gt 0 ] || { echo "$3 is black: the picture does not reach it"; exit 1; }
}

game_start "$exe" --fullscreen --scale integer
wid=$(xvfb_wait_window) || { echo "no window appeared"; exit 1; }
xvfb_wait_size "$wid" 1920x1080
# Off the picture, so that the title's cursor picture is not drawn over the button.
xdotool mousemove 5 5
sleep 1
full=$shots/fullscreen-title.png
xvfb_shot root "$full"
# 1280 x 960 at (320, 60): the bars around it are black to its edge, and its own edges are drawn.
all_black "$full" 320x1080+0+0 "the left bar"
all_black "$full" 320x1080+1600+0 "the right bar"
all_black "$full" 1280x60+320+0 "the top bar"
all_black "$full" 1280x60+320+1020 "the bottom bar"
drawn "$full" 1x960+320+60 "the picture's first column"
drawn "$full" 1x960+1599+60 "the picture's last column"
drawn "$full" 1280x1+320+60 "the picture's first row"
drawn "$full" 1280x1+320+1019 "the picture's last row"
split=$("$XTOOL" blocks "$full" 1280x960+320+60 2)
[ "$split" -eq 0 ] || { echo "$split pixels of the picture differ from their 2x2 block"; exit 1; }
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
win=$shots/window-title.png
xvfb_shot "$wid" "$win"
all_black "$win" 180x800+0+0 "the window's left bar"
all_black "$win" 180x800+820+0 "the window's right bar"
all_black "$win" 640x160+180+0 "the window's top bar"
all_black "$win" 640x160+180+640 "the window's bottom bar"
drawn "$win" 1x480+180+160 "the window picture's first column"
drawn "$win" 1x480+819+160 "the window picture's last column"
echo "window: the picture is 640x480 at (180,160)"
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
