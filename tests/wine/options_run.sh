#!/usr/bin/env bash
# options_run.sh NATIVE WINEXE XTOOL WORKDIR -- the Windows build's command line under Wine, against the Linux
# build's: --help, --version and refused lines print the same words with the same exit status; without a
# standard output or error the text comes in a message box instead, with the same status; --window gives the
# client in pixels at 96 and at 192 DPI; --fullscreen covers the screen.
set -euo pipefail
native=$1
exe=$2
xtool=$3
work=$4
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_lib.sh"
rm -rf "$work"
mkdir -p "$work"

wine_start "$work" 1024x768
# Named as the Linux build is, so that both messages name the program alike.
cp "$exe" "$work/quorvane.exe"
cd "$work"

# ---- the same words and statuses as the Linux build ----
lines=("--help" "-h --bogus" "--version" "--frobnicate" "--window 0x1" "--window 16384x8193" "--window" "stray"
       "--window=800x"$'\x1b'"]0;x")
for line in "${lines[@]}"; do
  read -ra args <<<"$line"
  ns=0 ws=0
  "$native" "${args[@]}" >native.out 2>native.err || ns=$?
  wine_run en_US.UTF-8 quorvane.exe "${args[@]}" >wine.out 2>wine.err || ws=$?
  [ "$ns" = "$ws" ] || fail "'$line': exit status $ws under Wine, $ns on Linux"
  cmp -s native.out wine.out || { diff native.out wine.out | head; fail "'$line': the output differs"; }
  cmp -s native.err wine.err || { diff native.err wine.err | head; fail "'$line': the errors differ"; }
  echo "  '$line': status $ws, $(wc -l <wine.out) lines of output and $(wc -l <wine.err) of errors, as on Linux"
done

# ---- no standard handle: a message box, and the same status once it is closed ----
box() {  # box STREAM-TO-CLOSE ARGS...: the status after the box is closed
  local closed=$1
  shift
  if [ "$closed" = out ]; then
    wine_spawn en_US.UTF-8 quorvane.exe "$@" </dev/null >&- 2>/dev/null
  else
    wine_spawn en_US.UTF-8 quorvane.exe "$@" </dev/null >/dev/null 2>&-
  fi
  GAME_PID=$WINE_PID
  local wid
  wid=$(xvfb_wait_window) || fail "no message box for $*"
  wine_wait_shown "$wid"
  local size
  "$xtool" shot "$wid" "$work/box-$closed.png"
  read -r size _ < <("$xtool" shape "$work/box-$closed.png")
  [ "${size%%x*}" -ge 200 ] || fail "the box for $* is too small to read"
  wine_close "$wid" "$WINE_PID"
  echo "$STATUS"
}
[ "$(box out --help)" = 0 ] || fail "--help in a message box: status not 0"
echo "  --help without a standard output: a message box, then status 0"
[ "$(box err --window 1x0)" = 2 ] || fail "a refused line in a message box: status not 2"
echo "  a refused line without a standard error: a message box, then status 2"

# ---- --window: the client in pixels, whatever the scale; --fullscreen ----
client_at() {  # client_at DPI ARGS...: "W H" of the game's client
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  wineserver -w
  shift
  wine_spawn en_US.UTF-8 quorvane.exe "$@"
  GAME_PID=$WINE_PID
  local wid
  wid=$(xvfb_wait_window) || fail "no window for $*"
  wine_wait_shown "$wid" >&2
  read -r _ _ w h < <(wine_client "$wid" "${EDGE:-2}")
  wine_close "$wid" "$WINE_PID"
  [ "$STATUS" = 0 ] || fail "exit status $STATUS after $*"
  echo "$w $h"
}
for dpi in 96 192; do
  got=$(client_at "$dpi" --window 800x600)
  [ "$got" = "800 600" ] || fail "--window 800x600 at $dpi DPI gave a client of $got"
  echo "  --window 800x600 at $dpi DPI: a client of 800 x 600"
done
got=$(EDGE=0 client_at 96 --fullscreen)
[ "$got" = "1024 768" ] || fail "--fullscreen gave a window of $got on a 1024 x 768 screen"
echo "  --fullscreen: the window covers the 1024 x 768 screen"
