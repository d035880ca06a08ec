#!/usr/bin/env bash
# activating_click.sh EXE XTOOL SHOTS -- with another client's window active, one click on the game's start button
# activates the game and starts play, as on Windows: the click that activates a window is delivered to it.
set -euo pipefail
exe=$1
XTOOL=$2
shots=$3
. "$(dirname "$0")/xvfb_lib.sh"
xvfb_start 1280x720
mkdir -p "$shots"
cd "$(dirname "$exe")"
game_start "$exe"
wid=$(xvfb_wait_window) || { echo "no window appeared"; exit 1; }

# The other window sits clear of the game's, in the bottom-right corner, and takes the focus.
"$XTOOL" other 1060 600 >"$XVFB_TMP/other" &
xvfb_stop_on_exit $!
for _ in $(seq 100); do [ -s "$XVFB_TMP/other" ] && break; sleep 0.1; done
other=$(cat "$XVFB_TMP/other")
[ -n "$other" ] || { echo "the other window did not open"; exit 1; }
# The game's window may still be coming up, and take the focus as it maps: the other window is given the focus
# again until it keeps it for half a second.
for _ in $(seq 10); do
  if [ -n "${QV_WM:-}" ]; then xdotool windowactivate --sync "$other"; else xdotool windowfocus --sync "$other"; fi
  sleep 0.5
  [ "$(xdotool getwindowfocus)" = "$((other))" ] && break
done
[ "$(xdotool getwindowfocus)" = "$((other))" ] || { echo "the other window did not take the focus"; exit 1; }

xvfb_click_start "$wid" "$shots" activating-click
if [ -n "${QV_WM:-}" ]; then
  [ "$(xdotool getactivewindow)" = "$wid" ] || { echo "the click did not activate the game's window"; exit 1; }
fi
echo "one click on the inactive window's start button started play"
