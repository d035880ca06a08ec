#!/usr/bin/env bash
# xvfb_lib.sh -- starts a private Xvfb for one test, with the window manager the test runs under, and stops
# what it started on exit; sourced by the real-window tests.
#   QV_WM=openbox   the tests run under openbox, a real window manager, started by xvfb_start
#   QV_WM unset     bare Xvfb; a test that needs fullscreen brings the stand-in (xvfb_need_wm)
# XTOOL names qv_xtool, which asks the X server (xvfb_start with openbox, xvfb_need_wm), takes the screenshots and
# reads them: the pictures are judged by our own reader, whatever image tools the system has.
set -euo pipefail

# Process ids this test started, stopped on exit, newest first; nothing else is touched.
XVFB_STOP=()
xvfb_stop_on_exit() { XVFB_STOP=("$@" "${XVFB_STOP[@]}"); }

xvfb_cleanup() {
  local status=$? pid
  # A failed test shows what the game said: SDL's reasons and the layer's messages go to stderr.
  if [ "$status" -ne 0 ] && [ "$status" -ne 77 ] && [ -n "${GAME_ERR:-}" ] && [ -s "$GAME_ERR" ]; then
    echo "the game's stderr:"
    cat "$GAME_ERR"
  fi
  for pid in "${XVFB_STOP[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -n "${XVFB_TMP:-}" ] && rm -rf "$XVFB_TMP"
  return "$status"
}

# xvfb_start [WIDTHxHEIGHT]: the screen size, 1024x768 unless given; then the window manager of QV_WM.
xvfb_start() {
  local fdfile
  XVFB_TMP=$(mktemp -d)
  fdfile=$XVFB_TMP/display
  # -noreset: by default the server starts over each time its last client leaves (the checks below, a short
  # xdotool call), and refuses a client that connects meanwhile (1 in 10 of quick reconnections here), such as
  # the game; it would also put the pointer back in the middle of the screen.
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset 3>"$fdfile" 2>"$XVFB_TMP/xvfb.log" &
  XVFB_PID=$!
  xvfb_stop_on_exit "$XVFB_PID"
  trap xvfb_cleanup EXIT
  # A loaded machine can take seconds to bring the server up.
  for _ in $(seq 300); do
    [ -s "$fdfile" ] && break
    sleep 0.1
  done
  [ -s "$fdfile" ] || { echo "Xvfb did not start; its output:"; cat "$XVFB_TMP/xvfb.log"; return 1; }
  export DISPLAY=":$(head -n1 "$fdfile")"
  # The display is named once the server listens; a client must also get through before the game tries.
  for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
  done
  if ! xdpyinfo >/dev/null 2>&1; then
    echo "Xvfb on $DISPLAY takes no connection ($(kill -0 "$XVFB_PID" 2>/dev/null && echo running || echo gone)); its output:"
    cat "$XVFB_TMP/xvfb.log"
    return 1
  fi
  case "${QV_WM:-}" in
    "") ;;
    openbox) xvfb_openbox ;;
    *) echo "QV_WM=$QV_WM: only openbox is known"; return 1 ;;
  esac
}

# Starts openbox with the system's default settings (its own empty config and cache folders, whatever the
# user has) and waits until it owns the screen; one that ends before that is started once more. Exits with 77,
# a skip, when openbox is not installed.
xvfb_openbox() {
  if ! command -v openbox >/dev/null; then
    echo "SKIP: openbox is not installed (scripts/setup installs it); this test runs under a real window manager"
    exit 77
  fi
  local attempt status
  for attempt in 1 2; do
    XDG_CONFIG_HOME=$XVFB_TMP/config XDG_CACHE_HOME=$XVFB_TMP/cache \
      openbox --sm-disable >"$XVFB_TMP/openbox.log" 2>&1 &
    XVFB_WM_PID=$!
    xvfb_stop_on_exit "$XVFB_WM_PID"
    for _ in $(seq 300); do
      "$XTOOL" wmready && return 0
      kill -0 "$XVFB_WM_PID" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$XVFB_WM_PID" 2>/dev/null; then
      echo "openbox did not take the screen in 30 s; its output:"
      cat "$XVFB_TMP/openbox.log"
      return 1
    fi
    status=0
    wait "$XVFB_WM_PID" || status=$?
    echo "openbox ended with status $status before it took the screen (attempt $attempt); its output:"
    cat "$XVFB_TMP/openbox.log"
  done
  return 1
}

# Fullscreen and maximise are a window manager's services: on bare Xvfb the stand-in gives the first.
xvfb_need_wm() {
  [ -n "${XVFB_WM_PID:-}" ] && return 0
  "$XTOOL" wm >"$XVFB_TMP/wm.out" &
  XVFB_WM_PID=$!
  xvfb_stop_on_exit "$XVFB_WM_PID"
  # It says "ready" once it redirects the root's requests.
  for _ in $(seq 300); do
    grep -q ready "$XVFB_TMP/wm.out" && return 0
    kill -0 "$XVFB_WM_PID" 2>/dev/null || break
    sleep 0.1
  done
  echo "the stand-in window manager did not start"
  return 1
}

# wayland_wait NAME LOG [SOCKET]: waits up to 10 s for the Wayland compositor NAME to make its socket in
# XDG_RUNTIME_DIR, SOCKET or else the first wayland-* there, and prints the socket's name; fails with LOG, the
# compositor's output, when none comes.
wayland_wait() {
  local socket
  for _ in $(seq 100); do
    socket=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name "${3:-wayland-*}" -type s | head -n1)
    [ -n "$socket" ] && { basename "$socket"; return 0; }
    sleep 0.1
  done
  echo "$1 did not start; its output:" >&2
  cat "$2" >&2
  exit 1
}

# game_start EXE [ARGS...]: starts the game in the current folder without sound, its stderr kept for a failure
# report; its process id in GAME_PID.
game_start() {
  GAME_ERR=$XVFB_TMP/game-stderr.txt
  SDL_AUDIODRIVER=dummy "$@" 2>"$GAME_ERR" &
  GAME_PID=$!
  xvfb_stop_on_exit "$GAME_PID"
}

# Waits for the game's window and prints its id; gives up at once when the game started by game_start has ended.
xvfb_wait_window() {
  local wid=""
  for _ in $(seq 200); do
    wid=$(xdotool search --name 'Quorvane' 2>/dev/null | head -n1 || true)
    [ -n "$wid" ] && { echo "$wid"; return 0; }
    if [ -n "${GAME_PID:-}" ] && ! kill -0 "$GAME_PID" 2>/dev/null; then
      echo "the game ended before its window appeared" >&2
      return 1
    fi
    sleep 0.1
  done
  return 1
}

# The screen position of a window's top-left client pixel, as "X Y".
xvfb_origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}'
}

# xvfb_press KEY: held for 200 ms, as a player presses it (the game samples keys once per 16 ms tick).
xvfb_press() {
  xdotool keydown "$1"
  sleep 0.2
  xdotool keyup "$1"
}

# xvfb_wait_size WID WIDTHxHEIGHT...: waits up to 5 s for the window's size to be one of those.
xvfb_wait_size() {
  local wid=$1 now want
  shift
  for _ in $(seq 50); do
    now=$("$XTOOL" size "$wid")
    for want in "$@"; do [ "$now" = "$want" ] && return 0; done
    sleep 0.1
  done
  echo "the window is $now, not ${*// / or }"
  return 1
}

# xvfb_shot WINDOW-ID|root FILE [WxH+X+Y]: a screenshot of the window (or the whole screen), or of a rectangle of
# it, as a PNG file.
xvfb_shot() { "$XTOOL" shot "$@"; }

# xvfb_changed FILE-A FILE-B WxH+X+Y: how many pixels of that rectangle differ between two screenshots.
xvfb_changed() { "$XTOOL" diff "$1" "$2" "$3"; }

# xvfb_pixel FILE X Y: the colour of one pixel of a screenshot, as #RRGGBB.
xvfb_pixel() { "$XTOOL" pixel "$1" "$2" "$3"; }

# xvfb_not_colour FILE WxH+X+Y #RRGGBB: how many pixels of that rectangle are of another colour (what is drawn
# over a plain background).
xvfb_not_colour() {
  local w h
  IFS=x+ read -r w h _ <<<"$2"
  echo $((w * h - $("$XTOOL" count "$1" "$2" "$3")))
}

# xvfb_picture_at FILE WxH+X+Y N: fails, naming what, unless the screenshot shows the picture exactly in that
# rectangle at N times its size: all around it black, its own first and last rows and columns drawn (the title's
# edges are not black), and every N x N block of it, counted from its corner, one colour.
xvfb_picture_at() {
  local file=$1 n=$3 sw sh w h x y other rect what split
  IFS=x read -r sw sh < <("$XTOOL" shape "$file" | cut -d' ' -f1)
  IFS=x+ read -r w h x y <<<"$2"
  while read -r rect what; do
    [ "${rect%%x*}" -gt 0 ] && [ "$(cut -dx -f2 <<<"${rect%%+*}")" -gt 0 ] || continue  # no bar on that side
    other=$(xvfb_not_colour "$file" "$rect" "#000000")
    [ "$other" -eq 0 ] || { echo "$file: $other pixels of the $what are not black"; return 1; }
  done <<EOB
${x}x${sh}+0+0 left bar
$((sw - x - w))x${sh}+$((x + w))+0 right bar
${w}x${y}+${x}+0 top bar
${w}x$((sh - y - h))+${x}+$((y + h)) bottom bar
EOB
  while read -r rect what; do
    [ "$(xvfb_not_colour "$file" "$rect" "#000000")" -gt 0 ] || { echo "$file: the picture's $what is black"; return 1; }
  done <<EOB
1x${h}+${x}+${y} first column
1x${h}+$((x + w - 1))+${y} last column
${w}x1+${x}+${y} first row
${w}x1+${x}+$((y + h - 1)) last row
EOB
  split=$("$XTOOL" blocks "$file" "$2" "$n")
  [ "$split" -eq 0 ] || { echo "$file: $split pixels of the picture differ from their ${n}x${n} block"; return 1; }
}

# xvfb_click_start WID SHOTS NAME [W H]: clicks the title's start button where a W x H client (640 x 480 unless
# given) shows the stretched picture, and fails, naming NAME, unless play starts there: the button's region
# changes. The screenshots are kept as SHOTS/NAME-title.png and SHOTS/NAME-after-click.png.
xvfb_click_start() {
  local wid=$1 shots=$2 name=$3 w=${4:-640} h=${5:-480} ox oy region x y changed
  read -r ox oy < <(xvfb_origin "$wid")
  xvfb_shot "$wid" "$shots/$name-title.png"
  read -r region x y < <("$XTOOL" button "$w" "$h")
  xdotool mousemove $((ox + x)) $((oy + y)) click 1
  # A loaded machine can take a while to show play: looked at every 0.2 s, for up to 5 s.
  for _ in $(seq 25); do
    sleep 0.2
    xvfb_shot "$wid" "$shots/$name-after-click.png"
    changed=$(xvfb_changed "$shots/$name-title.png" "$shots/$name-after-click.png" "$region")
    [ "$changed" -gt 5000 ] && break
  done
  echo "$name: button region changed by $changed pixels"
  [ "$changed" -gt 5000 ] || { echo "$name: the click on the start button did not start play"; return 1; }
}
