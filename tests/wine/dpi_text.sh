#!/usr/bin/env bash
# dpi_text.sh WINEXE XTOOL WORKDIR -- the picture's text is the same at 192 DPI as at 96: the title's credit lines
# under Wine, with the window's client at 640 x 480 pixels (--window) at both scales, so that the picture is
# shown 1:1. At 192 DPI the default font of the game's memory DC is twice as tall; drawn so, the credit lines
# overlapped and were cut off at the picture's edge.
set -euo pipefail
exe=$1
xtool=$2
work=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_lib.sh"
rm -rf "$work"
mkdir -p "$work"
wine_start "$work" 1280x1024
cd "$(dirname "$exe")"

# The credit lines: the bottom right of the 640 x 480 picture.
kCredit=240x50+400+430
shot_at() {  # shot_at DPI: the title's credit lines at that scale, as $work/credit-DPI.png
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  wineserver -w
  wine_spawn en_US.UTF-8 "$exe" --window 640x480
  GAME_PID=$WINE_PID
  local wid x y w h
  wid=$(xvfb_wait_window) || fail "no window at $1 DPI"
  wine_wait_shown "$wid"
  read -r x y w h < <(wine_client "$wid" 2)
  [ "$w" = 640 ] && [ "$h" = 480 ] || fail "the client at $1 DPI is $w x $h, not 640 x 480"
  xdotool mousemove 1279 1023  # the cursor picture stays off the credit lines
  sleep 0.5
  "$xtool" shot root "$work/title-$1.png" "640x480+$x+$y"
  wine_close "$wid" "$WINE_PID"
  [ "$STATUS" = 0 ] || fail "exit status $STATUS at $1 DPI"
}
shot_at 96
shot_at 192
# The credit lines' ink, darker than half way, at each DPI, and the places dark in both: those dark in one only
# differ.
read -r ink96 ink192 both < <("$xtool" overlap "$work/title-96.png" "$kCredit" "$work/title-192.png" "$kCredit" 50)
differ=$((ink96 + ink192 - 2 * both))
echo "credit lines: $ink96 dark pixels at 96 DPI, $ink192 at 192 DPI, $differ pixels differ"
[ "$ink96" -gt 100 ] || fail "no credit lines at 96 DPI"
[ "$differ" -le $((ink96 / 20)) ] || fail "the credit lines at 192 DPI differ from those at 96 DPI in $differ pixels"
