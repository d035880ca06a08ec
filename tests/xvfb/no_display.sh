#!/usr/bin/env bash
# no_display.sh -- without a display the game reports "Window Creation Failed!" on stderr and exits non-zero.
set -uo pipefail
exe=$1
err=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy "$exe" 2>&1 >/dev/null)
status=$?
echo "status $status, stderr: $err"
[ "$status" -ne 0 ] && grep -q "Window Creation Failed!" <<<"$err"
