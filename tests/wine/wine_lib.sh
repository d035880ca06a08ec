#!/usr/bin/env bash
# wine_lib.sh -- a private Wine for one test: a fresh prefix, a private Xvfb, a given locale, and cleanup of both
# on exit. Sourced by the tests that run Windows executables under Wine:
#   . tests/wine/wine_lib.sh
#   wine_start "$workdir"            # prefix in $workdir/prefix, display in $DISPLAY
#   wine_run ko_KR.UTF-8 app.exe args...    # in the foreground, with its status
#   wine_spawn ko_KR.UTF-8 app.exe args...  # in the background, process id in WINE_PID
#   wine_wait_shown "$WID"; read -r x y w h < <(wine_client "$WID" 2)   # its window, once shown
#   read -r w h < <(wine_frame_client 660 523)   # the client the system's frame leaves in such a window
#   read -r x y w h < <(wine_client_rect QuorvaneEngine 640 480)   # resized by the system's own call
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../xvfb/xvfb_lib.sh"

# fail stops the test there; flag counts and goes on, to checks_end.
. "$(dirname "${BASH_SOURCE[0]}")/../lib/checks.sh"
wine_lib_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Wine's own logging stays off, and Mono and Gecko are not offered: the executables need neither. The test
# machines have no sound card: without audio drivers, sounds fail quietly instead of ALSA's complaints. The menu
# builder stays off too: it would make menu folders in the user's home.
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winealsa.drv,winepulse.drv=;winemenubuilder.exe=d"
export WINEARCH=win64

# The wineserver keeps its socket and lock in a folder that Debian's Wine names in the prefix's "wineserver"
# file, relative to /tmp, making a random one in /tmp when the file is missing. TMPDIR is no way to move it: Wine
# 10 aborts whenever it is set ("free(): invalid pointer": it frees the environment's own string). So before Wine
# makes that file, it is made naming the prefix's own "server" folder, and every command runs without TMPDIR:
# the server's files go when the prefix is removed, and nothing stays in /tmp.
wine_server_folder() {
  [ -f "$WINEPREFIX/wineserver" ] && return 0
  mkdir -p "$WINEPREFIX/server"
  chmod 700 "$WINEPREFIX/server"
  # Relative to where /tmp leads, in case it is a link; Wine keeps the file only if it is readable by its owner
  # alone.
  printf '%s' "$(realpath --relative-to=/tmp "$WINEPREFIX/server")" >"$WINEPREFIX/wineserver"
  chmod 400 "$WINEPREFIX/wineserver"
}
wine() { wine_server_folder && env -u TMPDIR wine "$@"; }
wineserver() { wine_server_folder && env -u TMPDIR wineserver "$@"; }

wine_cleanup() {
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
    wineserver -k 2>/dev/null || true
    [ -n "${WINE_OWN_PREFIX:-}" ] && rm -rf "$WINEPREFIX"
  fi
  xvfb_cleanup || true
}

# Fails unless LOCALE (for example ko_KR.UTF-8) is generated on this machine; scripts/setup generates ours.
wine_need_locale() {
  local want
  want=$(echo "$1" | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
  locale -a 2>/dev/null | tr 'A-Z' 'a-z' | grep -qx "$want" || { echo "locale $1 is not generated (run scripts/setup)"; return 1; }
}

# wine_start DIR [WIDTHxHEIGHT]: creates a fresh prefix under DIR (removed again on exit) and starts Xvfb (with
# QV_WM's window manager, xvfb_lib.sh), 1024x768 unless given. Prints how long the prefix took.
wine_start() {
  type -P wine >/dev/null || { echo "wine is not installed (run scripts/setup)"; return 1; }
  mkdir -p "$1"
  export WINEPREFIX
  WINEPREFIX=$(cd "$1" && pwd)/prefix
  WINE_OWN_PREFIX=1
  xvfb_start "${2:-1024x768}"
  trap wine_cleanup EXIT
  wine_make_prefix
}

# Makes $WINEPREFIX afresh and waits until its wineserver is idle. Prints how long it took.
wine_make_prefix() {
  local t0=$SECONDS
  rm -rf "$WINEPREFIX"
  mkdir -p "$(dirname "$WINEPREFIX")"
  LC_ALL=C.UTF-8 wine wineboot -i >/dev/null 2>&1
  wineserver -w
  [ -f "$WINEPREFIX/system.reg" ] || { echo "wineboot made no prefix at $WINEPREFIX"; return 1; }
  compgen -G "$WINEPREFIX/server/server-*" >/dev/null ||
    { echo "the wineserver's files are not in $WINEPREFIX/server (the prefix names $(cat "$WINEPREFIX/wineserver"))"; return 1; }
  echo "wine prefix ready in $((SECONDS - t0)) s"
}

# wine_tool NAME ARGS...: runs tests/wine/NAME.c, a small Windows program of the tests that asks the system
# under test, built beside the prefix with MinGW on first use; its output without the console's carriage returns.
wine_tool() {
  local exe
  exe=$(dirname "$WINEPREFIX")/$1.exe
  [ -f "$exe" ] || x86_64-w64-mingw32-gcc -O2 -o "$exe" "$wine_lib_dir/$1.c"
  shift
  LC_ALL=C.UTF-8 wine "$exe" "$@" | tr -d '\r'
}
# wine_frame_client WIDTH HEIGHT: "W H", the client that the Wine under test leaves inside a window of the game's
# styles and that outer size (frame_client.c).
wine_frame_client() { wine_tool frame_client "$@"; }
# wine_client_rect CLASS [WIDTH HEIGHT]: "X Y W H", the client on the screen of the window of that class, as the
# system reports it; with a size, after resizing the window to that client by the system's own call
# (client_rect.c).
wine_client_rect() { wine_tool client_rect "$@"; }

# Runs a Windows executable under LOCALE in the foreground and returns its status.
wine_run() {
  local loc=$1
  shift
  LC_ALL=$loc LANG=$loc wine "$@"
}

# Starts a Windows executable under LOCALE in the background; the process id is in WINE_PID.
wine_spawn() {
  local loc=$1
  shift
  LC_ALL=$loc LANG=$loc wine "$@" &
  WINE_PID=$!
}

# Waits up to 10 s for the X window WID to be shown (Wine creates it unmapped and places it when it shows),
# then half a second for it to settle.
wine_wait_shown() {
  for _ in $(seq 100); do
    xwininfo -id "$1" 2>/dev/null | grep -q IsViewable && { sleep 0.5; return 0; }
    sleep 0.1
  done
  echo "the window was never shown"
  return 1
}

# wine_client WID EDGE: the client of the X window WID on the screen, as "X Y W H", inside an EDGE-pixel frame
# (Wine's X window holds the game window's 2-pixel client edge, WS_EX_CLIENTEDGE).
wine_client() {
  xwininfo -id "$1" | awk -v e="$2" '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /Width:/{w=$2} /Height:/{h=$2} END{print x + e, y + e, w - 2 * e, h - 2 * e}'
}

# wine_close WID PID: asks the window WID to close, as its title bar's close button does, and waits up to 10 s
# for the game PID to end; its exit status is left in STATUS. xtool names qv_xtool.
wine_close() {
  "$xtool" close "$1"
  for _ in $(seq 100); do kill -0 "$2" 2>/dev/null || break; sleep 0.1; done
  STATUS=0
  wait "$2" || STATUS=$?
}
