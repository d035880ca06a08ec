#!/usr/bin/env bash
# play_smoke.sh -- a player's first minute on a real X server: click the start button, hold Right, and check on
# screenshots that the stage scrolled and the clock runs. The shots are kept in the test's folder for a look.
set -euo pipefail
exe=$1
XTOOL=$2
shots=$3
. "$(dirname "$0")/xvfb_lib.sh"
xvfb_start
mkdir -p "$shots"

cd "$(dirname "$exe")"
game_start "$exe"
game=$GAME_PID
wid=$(xvfb_wait_window) || { echo "no window appeared"; exit 1; }
sleep 0.5
read -r ox oy < <(xvfb_origin "$wid")

shot() { xvfb_shot "$wid" "$shots/$1.png"; }
# Pixels that differ between two shots inside a rectangle WxH+X+Y.
differ() { xvfb_changed "$shots/$1.png" "$shots/$2.png" "$3"; }

shot title
read -r button x y < <("$XTOOL" button)
xdotool mousemove $((ox + x)) $((oy + y)) click 1
sleep 0.5
shot play-start
xdotool keydown Right
sleep 1.5
shot play-running
sleep 1.0
shot play-later
xdotool keyup Right

clock=$(differ play-running play-later 120x20+0+0)
scenery=$(differ play-start play-later 440x240+200+40)
title=$(differ title play-start "$button")
echo "button region changed by $title pixels, clock by $clock, scenery by $scenery"

kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true

[ "$title" -gt 5000 ] || { echo "the start button did not start the game"; exit 1; }
[ "$clock" -gt 20 ] || { echo "the clock did not run"; exit 1; }
[ "$scenery" -gt 5000 ] || { echo "the stage did not scroll"; exit 1; }
