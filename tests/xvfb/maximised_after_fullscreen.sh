#!/usr/bin/env bash
# maximised_after_fullscreen.sh EXE XTOOL SHOTS -- a maximised window that goes fullscreen and back is maximised
# again, at the size it had, and the game knows that size: the start button, clicked where the stretched
# picture shows it, starts play. Needs a window manager that maximises (QV_WM).
set -euo pipefail
exe=$1
XTOOL=$2
shots=$3
. "$(dirname "$0")/xvfb_lib.sh"
[ -n "${QV_WM:-}" ] || { echo "SKIP: maximising needs a real window manager (QV_WM=openbox)"; exit 77; }
xvfb_start 1280x720
mkdir -p "$shots"
cd "$(dirname "$exe")"
game_start "$exe"
wid=$(xvfb_wait_window) || { echo "no window appeared"; exit 1; }
sleep 0.5

maximised() { "$XTOOL" state "$wid" | grep -c '^MAXIMIZED_\(VERT\|HORZ\)$' || true; }
"$XTOOL" maximise "$wid"
for _ in $(seq 50); do [ "$(maximised)" = 2 ] && break; sleep 0.1; done
[ "$(maximised)" = 2 ] || { echo "the window manager did not maximise the window"; exit 1; }
sleep 0.5
size=$("$XTOOL" size "$wid")
echo "maximised: $size"

xvfb_press F11
xvfb_wait_size "$wid" 1280x720
xvfb_press F11
sleep 1
echo "after fullscreen and back: $("$XTOOL" size "$wid"), state: $("$XTOOL" state "$wid" | tr '\n' ' ')"
[ "$(maximised)" = 2 ] || { echo "the window is no longer maximised"; exit 1; }
xvfb_wait_size "$wid" "$size"

w=${size%x*}
h=${size#*x}
xvfb_click_start "$wid" "$shots" maximised "$w" "$h"
