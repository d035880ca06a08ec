#!/usr/bin/env bash
# weston_unseen_rests.sh EXE MINIMISE_LIB -- the game as a native Wayland client under weston (its X11 backend in
# the test's Xvfb), with --low-power and then the default loop: shown, it commits about a frame for each frame
# the compositor draws; minimised (asked for by the preloaded library on SIGUSR1, as a client asks for its own),
# weston answers no frame callback and the game commits next to no frames, its main thread wakes at most every
# third display frame with --low-power, and the process's CPU time drops (the default loop never waits, so only
# its commits are counted).
set -euo pipefail
exe=$1
minimise=$2
. "$(dirname "$0")/xvfb_lib.sh"
command -v weston >/dev/null || { echo "SKIP: weston is not installed (scripts/setup installs it)"; exit 77; }
xvfb_start 900x700
export XDG_RUNTIME_DIR=$XVFB_TMP/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=x11-backend.so --use-pixman --width=800 --height=600 --socket=qv-wayland --idle-time=0 \
  >"$XVFB_TMP/weston.log" 2>&1 &
xvfb_stop_on_exit $!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/qv-wayland" ] && break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/qv-wayland" ] || { echo "weston did not start; its output:"; cat "$XVFB_TMP/weston.log"; exit 1; }
sleep 1
cd "$(dirname "$exe")"

# The game's requests, as libwayland logs them, go to its stderr.
commits() { grep -c 'wl_surface[@#][0-9]*\.commit()' "$GAME_ERR" || true; }
wakes() { awk '/^voluntary_ctxt_switches/{print $2}' "/proc/$1/task/$1/status"; }
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# measure PID: commits and main-thread wakes a second, and CPU ticks of the process, over 3 s.
measure() {
  local c0 w0 t0 c1 w1 t1
  c0=$(commits) w0=$(wakes "$1") t0=$(ticks "$1")
  sleep 3
  c1=$(commits) w1=$(wakes "$1") t1=$(ticks "$1")
  echo "$(((c1 - c0) / 3)) $(((w1 - w0) / 3)) $((t1 - t0))"
}

failed=0
for loop in --low-power default; do
  args=()
  [ "$loop" = default ] || args=("$loop")
  GAME_ERR=$XVFB_TMP/game-$loop.txt
  WAYLAND_DISPLAY=qv-wayland SDL_VIDEODRIVER=wayland SDL_AUDIODRIVER=dummy WAYLAND_DEBUG=client \
    LD_PRELOAD="$minimise" "$exe" "${args[@]}" 2>"$GAME_ERR" &
  game=$!
  xvfb_stop_on_exit "$game"
  sleep 3
  kill -0 "$game" 2>/dev/null || { echo "the game ended"; exit 1; }
  read -r seen_commits seen_wakes seen_ticks < <(measure "$game")
  kill -USR1 "$game"
  sleep 1
  grep -q 'set_minimized()' "$GAME_ERR" || { echo "$loop: the game did not ask to be minimised"; exit 1; }
  read -r hidden_commits hidden_wakes hidden_ticks < <(measure "$game")
  kill "$game"
  wait "$game" 2>/dev/null || true
  echo "$loop: shown $seen_commits commits/s, $seen_wakes wakes/s, $seen_ticks ticks in 3 s; minimised" \
    "$hidden_commits commits/s, $hidden_wakes wakes/s, $hidden_ticks ticks"
  [ "$seen_commits" -ge 20 ] || { echo "$loop: shown, only $seen_commits frames a second were committed"; failed=1; }
  [ "$hidden_commits" -le 2 ] ||
    { echo "$loop: minimised, the game still committed $hidden_commits frames a second"; failed=1; }
  # The default loop never waits, seen or not: only what it commits tells.
  [ "$loop" = default ] && continue
  [ "$hidden_wakes" -le 30 ] || { echo "$loop: minimised, the game still woke $hidden_wakes times a second"; failed=1; }
  if [ "$hidden_ticks" -gt $((seen_ticks / 3 + 2)) ]; then
    echo "$loop: minimised, the game took $hidden_ticks ticks against $seen_ticks shown"
    failed=1
  fi
done
exit "$failed"
