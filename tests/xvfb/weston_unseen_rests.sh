#!/usr/bin/env bash
# weston_unseen_rests.sh EXE MINIMISE_LIB -- the game as a native Wayland client under weston (its X11 backend in
# the test's Xvfb), with --low-power and then the default loop. Shown, it commits about a frame for each frame
# the compositor draws. Out of sight, weston answers no frame callback and the game commits next to no frames,
# its main thread wakes at most every third display frame with --low-power, and the process's CPU time drops (the
# default loop never waits, so only its commits are counted). Out of sight twice: the screen blanked (weston asleep
# after two seconds without input, no lock screen), and back at once with the next input; then minimised (asked
# for by the preloaded library on SIGUSR1, as a client asks for its own), which nothing here takes back.
set -euo pipefail
exe=$1
minimise=$2
. "$(dirname "$0")/xvfb_lib.sh"
command -v weston >/dev/null || { echo "SKIP: weston is not installed (scripts/setup installs it)"; exit 77; }
xvfb_start 900x700
export XDG_RUNTIME_DIR=$XVFB_TMP/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
printf '[core]\nidle-time=2\n[shell]\nlocking=false\n' >"$XVFB_TMP/weston.ini"
weston --config="$XVFB_TMP/weston.ini" --backend=x11-backend.so --use-pixman --width=800 --height=600 \
  --socket=qv-wayland >"$XVFB_TMP/weston.log" 2>&1 &
xvfb_stop_on_exit $!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/qv-wayland" ] && break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/qv-wayland" ] || { echo "weston did not start; its output:"; cat "$XVFB_TMP/weston.log"; exit 1; }
cd "$(dirname "$exe")"

# Weston stays awake while the pointer keeps moving, over its panel, clear of the game's window.
POKER=""
awake() {
  (while :; do
    xdotool mousemove 10 8
    sleep 0.4
    xdotool mousemove 14 8
    sleep 0.4
  done) &
  POKER=$!
  xvfb_stop_on_exit "$POKER"
}
drowsy() {
  kill "$POKER"
  wait "$POKER" 2>/dev/null || true
}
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
# judge LOOP WAY SEEN-FIGURES UNSEEN-FIGURES: what measure printed, shown and then out of sight.
judge() {
  local loop=$1 way=$2 sc sw st uc uw ut
  read -r sc sw st <<<"$3"
  read -r uc uw ut <<<"$4"
  echo "$loop, $way: shown $sc commits/s, $sw wakes/s, $st ticks in 3 s; out of sight $uc commits/s, $uw wakes/s," \
    "$ut ticks"
  [ "$sc" -ge 20 ] || { echo "$loop: shown, only $sc frames a second were committed"; failed=1; }
  [ "$uc" -le 2 ] || { echo "$loop, $way: the game still committed $uc frames a second"; failed=1; }
  [ "$loop" = default ] && return 0
  [ "$uw" -le 30 ] || { echo "$loop, $way: the game still woke $uw times a second"; failed=1; }
  [ "$ut" -le $((st / 3 + 2)) ] || { echo "$loop, $way: the game took $ut ticks against $st shown"; failed=1; }
}

for loop in --low-power default; do
  args=()
  [ "$loop" = default ] || args=("$loop")
  GAME_ERR=$XVFB_TMP/game-$loop.txt
  awake
  WAYLAND_DISPLAY=qv-wayland SDL_VIDEODRIVER=wayland SDL_AUDIODRIVER=dummy WAYLAND_DEBUG=client \
    LD_PRELOAD="$minimise" "$exe" "${args[@]}" 2>"$GAME_ERR" &
  game=$!
  xvfb_stop_on_exit "$game"
  sleep 3
  kill -0 "$game" 2>/dev/null || { echo "the game ended"; exit 1; }
  shown=$(measure "$game")

  # Blanked: two seconds without input, and weston's fade to black.
  drowsy
  sleep 4
  judge "$loop" blanked "$shown" "$(measure "$game")"
  awake
  sleep 1
  back=$(commits)
  sleep 1
  back=$(($(commits) - back))
  echo "$loop: woken, $back commits in the second after the first"
  [ "$back" -ge 20 ] || { echo "$loop: the screen woken, the game did not draw again at once"; failed=1; }

  shown=$(measure "$game")
  kill -USR1 "$game"
  sleep 1
  grep -q 'set_minimized()' "$GAME_ERR" || { echo "$loop: the game did not ask to be minimised"; exit 1; }
  judge "$loop" minimised "$shown" "$(measure "$game")"
  drowsy
  kill "$game"
  wait "$game" 2>/dev/null || true
done
exit "$failed"
