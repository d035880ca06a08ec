#!/usr/bin/env bash
# mutter_fullscreen.sh EXE DRIVER -- the game as a native Wayland client under a headless mutter (GNOME's
# compositor, which leaves the title bar to libdecor's plugin) on a 1920 x 1080 virtual monitor: maximised, then
# F11 and F11 again, the window is maximised as before, title bar and picture inside the screen. The window is
# driven by a preloaded library (window_driver.c); the sizes are read from the game's protocol log.
set -euo pipefail
exe=$1
driver=$2
. "$(dirname "$0")/xvfb_lib.sh"
command -v mutter >/dev/null && command -v dbus-daemon >/dev/null ||
  { echo "SKIP: mutter is not installed (scripts/setup installs it)"; exit 77; }
plugins=/usr/lib/$(gcc -dumpmachine 2>/dev/null || echo x86_64-linux-gnu)/libdecor/plugins-1
[ -e "$plugins/libdecor-cairo.so" ] || { echo "SKIP: libdecor-0-plugin-1-cairo is not installed"; exit 77; }
XVFB_TMP=$(mktemp -d)
trap xvfb_cleanup EXIT
export XDG_RUNTIME_DIR=$XVFB_TMP/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Its own session bus, which mutter needs; stopped after mutter.
dbus-daemon --session --nofork --print-address=3 3>"$XVFB_TMP/bus" >"$XVFB_TMP/bus.log" 2>&1 </dev/null &
xvfb_stop_on_exit $!
for _ in $(seq 100); do
  [ -s "$XVFB_TMP/bus" ] && break
  sleep 0.1
done
[ -s "$XVFB_TMP/bus" ] || { echo "no session bus"; exit 1; }
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$XVFB_TMP/bus") WAYLAND_DISPLAY= DISPLAY= \
  mutter --wayland --headless --no-x11 --virtual-monitor 1920x1080 --wayland-display=qv-mutter \
  >"$XVFB_TMP/mutter.log" 2>&1 &
xvfb_stop_on_exit $!
wayland_wait mutter "$XVFB_TMP/mutter.log" qv-mutter >/dev/null

cd "$(dirname "$exe")"
GAME_ERR=$XVFB_TMP/game.txt
mkfifo "$XVFB_TMP/drive"
WAYLAND_DISPLAY=qv-mutter SDL_VIDEODRIVER=wayland SDL_AUDIODRIVER=dummy WAYLAND_DEBUG=client \
  QV_DRIVE_FIFO=$XVFB_TMP/drive LD_PRELOAD=$driver "$exe" >/dev/null 2>"$GAME_ERR" &
game=$!
xvfb_stop_on_exit "$game"
exec 3<>"$XVFB_TMP/drive"
# The game ends before mutter: libdecor 0.1's title bar can spin for ever on a connection that dies while the game
# is closing, and a game left running would hold the test's output open.
stop_game() {
  kill "$game" 2>/dev/null || return 0
  for _ in $(seq 50); do
    kill -0 "$game" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -9 "$game" 2>/dev/null || true
}
trap 'status=$?; stop_game; (exit "$status"); xvfb_cleanup' EXIT
# The window's outline, title bar and all, as libdecor last told mutter: "X Y W H".
geometry() {
  grep -oE 'xdg_surface[@#][0-9]+\.set_window_geometry\(-?[0-9]+, -?[0-9]+, [0-9]+, [0-9]+\)' "$GAME_ERR" |
    tail -n1 | sed -E 's/.*\((.*)\)/\1/; s/,//g'
}
# until WHAT PATTERN: waits up to 10 s for the outline to match PATTERN (an extended regex); fails naming WHAT.
until_outline() {
  for _ in $(seq 100); do
    grep -Eqx -e "$2" <<<"$(geometry)" && { echo "$1: outline $(geometry)"; return 0; }
    sleep 0.1
  done
  echo "$1: the outline is $(geometry), not $2"
  exit 1
}
sleep 2
kill -0 "$game" 2>/dev/null || { echo "the game ended"; exit 1; }
echo maximise >&3
until_outline maximised '-?[0-9]+ -?[0-9]+ 1920 [0-9]+'
maximised=$(geometry)
echo f11 >&3
until_outline fullscreen '0 0 1920 1080'
echo f11 >&3
until_outline "fullscreen ended" "$maximised"
# Nothing later undoes it.
sleep 1
[ "$(geometry)" = "$maximised" ] || { echo "after fullscreen the outline became $(geometry)"; exit 1; }
kill -0 "$game" 2>/dev/null || { echo "the game ended"; exit 1; }
stop_game
GAME_ERR=""
echo "under mutter: maximised, fullscreen and back, the window is maximised as before ($maximised)"
