#!/usr/bin/env bash
# window_smoke.sh -- the executable opens its titled 640 x 480 window, of the menu entry's WM_CLASS, on a real X
# server and ends with status 0 on close.
set -euo pipefail
exe=$1
XTOOL=$2
. "$(dirname "$0")/xvfb_lib.sh"
xvfb_start

cd "$(dirname "$exe")"
game_start "$exe"
game=$GAME_PID
wid=$(xvfb_wait_window) || { echo "no window appeared"; exit 1; }

title=$("$XTOOL" name "$wid")
size=$("$XTOOL" size "$wid")
echo "title: $title, client: $size"
[ "$title" = "Quorvane엔진dev" ] || { echo "wrong title"; exit 1; }
[ "$size" = "640x480" ] || { echo "wrong client size"; exit 1; }
# The desktop ties the window to its menu entry by WM_CLASS: both of its strings are the entry's id.
class=$(xprop -id "$wid" WM_CLASS)
echo "$class"
[ "$class" = 'WM_CLASS(STRING) = "org.quorvane.quorvane", "org.quorvane.quorvane"' ] ||
  { echo "WM_CLASS is not the menu entry's id"; exit 1; }

"$XTOOL" close "$wid"
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
status=0
wait "$game" || status=$?
echo "exit status: $status"
[ "$status" -eq 0 ]
