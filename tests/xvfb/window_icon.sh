#!/usr/bin/env bash
# window_icon.sh EXE XTOOL SHOTS ICO -- the window carries the program's own icon in _NET_WM_ICON: the image of
# the icon file (ICO, the one the build embeds) at 64 x 64, pixel for pixel. Meant for a bare Xvfb, where no
# window manager fills in an icon of its own.
set -euo pipefail
exe=$1
XTOOL=$2
ico=$4
. "$(dirname "$0")/xvfb_lib.sh"
xvfb_start
cd "$(dirname "$exe")"
game_start "$exe"
wid=$(xvfb_wait_window) || { echo "no window appeared"; exit 1; }
size=""
for _ in $(seq 50); do
  size=$("$XTOOL" icon "$wid" 2>/dev/null || true)
  [ -n "$size" ] && break
  sleep 0.1
done
[ "$size" = 64x64 ] || { echo "the window's icon is '${size:-missing}', not the icon file's 64x64 image"; exit 1; }
# The image that is 64 x 64 in the file.
image=""
for n in $(seq 0 15); do
  [ "$("$XTOOL" shape "$ico[$n]" 2>/dev/null | cut -d' ' -f1)" = 64x64 ] && { image="$ico[$n]"; break; }
done
[ -n "$image" ] || { echo "$ico has no 64x64 image"; exit 1; }
# Corners, the middle and points across the drawing.
for point in "0 0" "63 63" "32 32" "16 40" "40 16" "20 20" "48 48" "8 56" "31 5"; do
  read -r x y <<<"$point"
  want=$("$XTOOL" pixel "$image" "$x" "$y")
  got=$("$XTOOL" icon "$wid" "$x" "$y")
  [ "$got" = "$want" ] || { echo "icon pixel ($x, $y) is $got, the file's is $want"; exit 1; }
done
echo "the window's icon is the icon file's 64x64 image"
