#!/usr/bin/env bash
# xvfb_lib.sh -- starts a private Xvfb for one test and stops it on exit; sourced by the real-window tests.
set -euo pipefail

# xvfb_start [WIDTHxHEIGHT]: the screen size, 1024x768 unless given.
xvfb_start() {
  local fdfile
  fdfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp 3>"$fdfile" 2>/dev/null &
  XVFB_PID=$!
  trap 'kill $XVFB_PID 2>/dev/null || true' EXIT
  # A loaded machine can take seconds to bring the server up.
  for _ in $(seq 300); do
    [ -s "$fdfile" ] && break
    sleep 0.1
  done
  [ -s "$fdfile" ] || { echo "Xvfb did not start"; rm -f "$fdfile"; return 1; }
  export DISPLAY=":$(head -n1 "$fdfile")"
  rm -f "$fdfile"
}

# Waits for the game's window and prints its id.
xvfb_wait_window() {
  local wid=""
  for _ in $(seq 200); do
    wid=$(xdotool search --name 'Quorvane' 2>/dev/null | head -n1 || true)
    [ -n "$wid" ] && { echo "$wid"; return 0; }
    sleep 0.1
  done
  return 1
}
