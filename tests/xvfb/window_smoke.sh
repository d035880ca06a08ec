#!/usr/bin/env bash
# window_smoke.sh -- the executable opens its titled 640 x 480 window, of the menu entry's WM_CLASS, on a real X
# server and ends with status 0 on close. On a machine without a GPU it loads no GL: frames go straight into the
# window's framebuffer.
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

# No DRM device or NVIDIA control device that this user may open: GL could only draw in software.
gpu=0
for dev in /dev/dri/renderD* /dev/dri/card* /dev/nvidiactl; do [ -r "$dev" ] && [ -w "$dev" ] && gpu=1; done
if [ "$gpu" = 0 ]; then
  gl=$(awk '$6 ~ /\/lib(GL|GLX|EGL)[^/]*\.so|_dri\.so/ { print $6 }' "/proc/$game/maps" | sort -u)
  [ -z "$gl" ] || { echo "without a GPU the game loaded GL:"; echo "$gl"; exit 1; }
  echo "no GPU here, and no GL loaded"
fi

"$XTOOL" close "$wid"
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
status=0
wait "$game" || status=$?
echo "exit status: $status"
[ "$status" -eq 0 ]
