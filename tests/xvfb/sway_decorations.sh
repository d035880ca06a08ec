#!/usr/bin/env bash
# sway_decorations.sh EXE -- the game as a native Wayland client under sway (headless, drawing in software), which
# draws title bars itself: without any libdecor plugin the game's window still has one, as sway answers the
# window's request for it, so the game warns of nothing. (weston_native.sh checks the warning where no one draws
# the title bar: weston offers no such answer.)
set -euo pipefail
exe=$1
. "$(dirname "$0")/xvfb_lib.sh"
command -v sway >/dev/null || { echo "SKIP: sway is not installed (scripts/setup installs it)"; exit 77; }
XVFB_TMP=$(mktemp -d)
trap xvfb_cleanup EXIT
export XDG_RUNTIME_DIR=$XVFB_TMP/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No Xwayland: it would take an X display number beside the other tests' Xvfb servers.
printf 'output HEADLESS-1 resolution 1280x720\nxwayland disable\n' >"$XVFB_TMP/config"
# sway refuses to run as root: there it runs as nobody, in a runtime folder of nobody's that root's game reaches.
as=()
if [ "$(id -u)" = 0 ]; then
  chmod 711 "$XVFB_TMP"
  chown nobody "$XDG_RUNTIME_DIR"
  as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 WAYLAND_DISPLAY= \
  "${as[@]}" sway -c "$XVFB_TMP/config" >"$XVFB_TMP/sway.log" 2>&1 &
xvfb_stop_on_exit $!
socket=$(wayland_wait sway "$XVFB_TMP/sway.log")

cd "$(dirname "$exe")"
GAME_ERR=$XVFB_TMP/game.txt
WAYLAND_DISPLAY=$socket SDL_VIDEODRIVER=wayland SDL_AUDIODRIVER=dummy WAYLAND_DEBUG=client \
  LIBDECOR_PLUGIN_DIR="$XVFB_TMP/no-plugins" "$exe" 2>"$GAME_ERR" &
game=$!
xvfb_stop_on_exit "$game"
# The window is up once the game has committed a picture to it.
for _ in $(seq 100); do
  grep -q 'wl_surface[@#][0-9]*\.attach(wl_buffer' "$GAME_ERR" && break
  sleep 0.1
done
sleep 1
kill -0 "$game" 2>/dev/null || { echo "the game ended"; exit 1; }
kill "$game"
wait "$game" 2>/dev/null || true
# An object in the log: interface@id from libwayland 1.21 (Debian 12), interface#id from 1.23 (Debian 13).
grep -Eq 'zxdg_toplevel_decoration_v1[@#][0-9]+\.configure\(2\)' "$GAME_ERR" ||
  { echo "sway did not answer that it draws the title bar"; grep -E 'decoration' "$GAME_ERR"; exit 1; }
said=$(grep -v '^\[[0-9 .]*\] ' "$GAME_ERR" || true)
if grep -q libdecor <<<"$said"; then
  echo "the game warned of a missing title bar although sway draws it:"
  echo "$said"
  exit 1
fi
GAME_ERR=""
echo "under sway, which draws the title bar, no warning without a libdecor plugin"
