#!/usr/bin/env bash
# window_smoke.sh -- the executable opens its titled 640 x 480 window on a real X server and ends with status 0 on close.
set -euo pipefail
exe=$1
xtool=$2
. "$(dirname "$0")/xvfb_lib.sh"
xvfb_start

cd "$(dirname "$exe")"
SDL_AUDIODRIVER=dummy "$exe" &
game=$!
wid=$(xvfb_wait_window) || { echo "no window appeared"; exit 1; }

title=$("$xtool" name "$wid")
size=$("$xtool" size "$wid")
echo "title: $title, client: $size"
[ "$title" = "Quorvane엔진dev" ] || { echo "wrong title"; exit 1; }
[ "$size" = "640x480" ] || { echo "wrong client size"; exit 1; }

"$xtool" close "$wid"
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
status=0
wait "$game" || status=$?
echo "exit status: $status"
[ "$status" -eq 0 ]
