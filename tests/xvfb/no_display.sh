#!/usr/bin/env bash
# no_display.sh EXE [NO-RENDERER-LIB] -- a window that cannot be made says why, on the line before the game's own
# "Window Creation Failed!", and the game exits non-zero: without any display and with one that cannot be
# reached, or, given the library that makes SDL_CreateRenderer fail, on a private Xvfb with no renderer.
set -uo pipefail
exe=$1
no_renderer=${2:-}

# check CASE REASON STDERR STATUS
check() {
  echo "$1: status $4, stderr:"
  echo "$3"
  [ "$4" -ne 0 ] || { echo "$1: the game did not fail"; exit 1; }
  grep -B1 -x "Error!: Window Creation Failed!" <<<"$3" | head -n1 | grep -q "^window: cannot open one (.*$2" ||
    { echo "$1: no reason with '$2' on the line before the game's message"; exit 1; }
}

if [ -z "$no_renderer" ]; then
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy "$exe" 2>&1 >/dev/null)
  check "no display" "neither DISPLAY nor WAYLAND_DISPLAY is set" "$err" $?
  err=$(env -u WAYLAND_DISPLAY DISPLAY=:999 SDL_AUDIODRIVER=dummy "$exe" 2>&1 >/dev/null)
  check "display gone" "cannot reach DISPLAY=:999" "$err" $?
  exit 0
fi

set -e
. "$(dirname "$0")/xvfb_lib.sh"
xvfb_start
set +e
# Preloaded into the game alone: timeout itself is no SDL program.
err=$(SDL_AUDIODRIVER=dummy timeout 20 env LD_PRELOAD="$no_renderer" "$exe" 2>&1 >/dev/null)
check "no renderer" "no renderer: no renderer on this test system" "$err" $?
