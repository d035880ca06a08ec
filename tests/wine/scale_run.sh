#!/usr/bin/env bash
# scale_run.sh WINEXE XTOOL WORKDIR -- the Windows build's --scale integer under Wine, as scale_integer.sh has the
# Linux build's: on a 1080p screen fullscreen shows exactly 1280 x 960 in the middle between black bars, every
# picture pixel a 2 x 2 block, and the start button's click lands; a 1000 x 800 window shows the picture 1:1 in
# the middle of its client.
set -euo pipefail
exe=$1
xtool=$2
XTOOL=$xtool
work=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_lib.sh"
rm -rf "$work"
mkdir -p "$work"
wine_start "$work" 1920x1080
cp "$exe" "$work/quorvane.exe"
cd "$work"

wine_spawn en_US.UTF-8 quorvane.exe --fullscreen --scale integer
GAME_PID=$WINE_PID
wid=$(xvfb_wait_window) || fail "no window appeared"
wine_wait_shown "$wid"
# Off the picture, so that the title's cursor picture is not drawn over the button.
xdotool mousemove 5 5
sleep 1
xvfb_shot root fullscreen-title.png
xvfb_picture_at fullscreen-title.png 1280x960+320+60 2 || fail "fullscreen is not the picture at 2x"
echo "  fullscreen: the picture is 1280x960 at (320,60), every pixel 2x2"
xdotool mousemove $((320 + 397 * 2)) $((60 + 347 * 2)) click 1
for _ in $(seq 25); do
  sleep 0.2
  xvfb_shot root fullscreen-after-click.png
  changed=$(xvfb_changed fullscreen-title.png fullscreen-after-click.png 390x188+920+660)
  [ "$changed" -gt 20000 ] && break
done
[ "$changed" -gt 20000 ] || fail "the click on the start button did not start play ($changed pixels changed)"
echo "  the click on the start button started play ($changed pixels of its region changed)"
wine_close "$wid" "$WINE_PID"
[ "$STATUS" = 0 ] || fail "exit status $STATUS after fullscreen"

wine_spawn en_US.UTF-8 quorvane.exe --window 1000x800 --scale integer
GAME_PID=$WINE_PID
wid=$(xvfb_wait_window) || fail "no window appeared"
wine_wait_shown "$wid"
xdotool mousemove 1900 1060
sleep 1
read -r x y w h < <(wine_client "$wid" 2)
[ "$w $h" = "1000 800" ] || fail "--window 1000x800 gave a client of $w x $h"
xvfb_shot root window-title.png "${w}x${h}+${x}+${y}"
xvfb_picture_at window-title.png 640x480+180+160 1 || fail "the window does not show the picture 1:1 in its middle"
echo "  window: the picture is 640x480 at (180,160) of the client"
wine_close "$wid" "$WINE_PID"
[ "$STATUS" = 0 ] || fail "exit status $STATUS after the window"
