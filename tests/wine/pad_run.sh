#!/usr/bin/env bash
# pad_run.sh EXE XTOOL WORK -- the Windows build played on a pad alone under Wine: a stand-in xinput1_4.dll,
# built here with MinGW and placed beside a copy of the executable, replays a scripted pad on the game's clock.
# The left stick brings the shell's pointer onto the start button (the system's pointer is outside the window)
# and A starts play, after a resize that leaves the pointer where it was; the d-pad and A run the
# stage 1 route, which must touch the goal well inside the clear window (the clock, read as the keyboard run
# reads it); Start on the result panel goes back to the title, and A held through that and let go there starts
# nothing; A starts again and Back returns to the title. The system's pointer never moves. Then --no-gamepad:
# the game never asks the DLL.
set -euo pipefail
winexe=$(realpath "$1")
xtool=$(realpath "$2")
XTOOL=$xtool
out=$(realpath -m "$3")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_lib.sh"
. "$here/route_lib.sh"
wine_need_locale en_US.UTF-8
rm -rf "$out"
dir=$out/game
mkdir -p "$dir" "$out/shots"
shots=$out/shots
cp "$winexe" "$dir/quorvane.exe"
[ -f "$(dirname "$winexe")/test.bmp" ] && cp "$(dirname "$winexe")/test.bmp" "$dir/"
x86_64-w64-mingw32-gcc -shared -O2 -o "$dir/xinput1_4.dll" "$here/fake_xinput.c" -lwinmm -static-libgcc
# The DLL beside the executable, not Wine's own.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;xinput1_4=n;winemenubuilder.exe=d"
wine_start "$out"

# ---- the pad's script, in ms from the game's first reading of the pads (its first tick; then one every 16 ms) ----
full=32767
# The stick brings the pointer to the top left corner, wherever it starts (the centre, as the real pointer is
# outside): 1.6 s diagonally, where 1.42 s are enough. Then to the start button's middle: right a client width a
# second (620 ms to its 62 %), and down at the same pixels a second, for as long as the client's shape asks
# (549 ms to its 72.3 % for Wine 8's 648 x 492). The client is the one that the frame of the Wine under test
# leaves inside the game's 660 x 523 window.
read -r kClientW kClientH < <(wine_frame_client 660 523)
read -r _ kButtonX kButtonY < <("$XTOOL" button)
kAcross=$((1000 * kButtonX / 640))
kDown=$((1000 * kButtonY * kClientH / (480 * kClientW)))
kPointed=3000
# Then the client is made 640 x 480, so that the clock is drawn 1:1 for its reading; the pointer keeps its spot.
# A is let go between the title's ticks 259 and 260; the click is latched by tick 261, which starts play: play
# tick n is read at 16 (261 + n) ms. A key held from play tick a to tick b goes down 8 ms before a and up 8 ms
# after b, as in the headless runs.
kClickUp=$((16 * 260 - 8))
tick() { echo $((16 * (261 + $1))); }
# The route (route_lib.sh): stand 231 ticks, then Right for kRightUntil ticks and four jumps of kJumpHold ticks.
kWait=231
route_events() {
  local j
  echo "$(($(tick $((kWait + 1))) - 8)) +RIGHT"
  echo "$(($(tick $((kWait + kRightUntil))) + 8)) -RIGHT"
  for j in "${kJumps[@]}"; do
    echo "$(($(tick $((kWait + j))) - 8)) +A"
    echo "$(($(tick $((kWait + j + kJumpHold - 1))) + 8)) -A"
  done
}
kTouch=$(tick $((kWait + kRoute)))
# The result panel is in after nine slow ticks of 200 ms and its slide.
kResult=$((kTouch + 3500))
kStart=$((kResult + 500))       # Start, with A held from before it until after the title is back
kAUp=$((kStart + 1200))
kAgain=$((kAUp + 800))          # A pressed and let go on the title: play
kRight=$((kAgain + 800))        # Right on the d-pad, then Back
kBack=$((kRight + 600))
kEnd=$((kBack + 1500))
# Every change as "MS +BUTTON", "MS -BUTTON" or "MS stick LX LY", folded into the DLL's lines of whole states.
pad_events() {
  echo "200 stick -$full $full"
  echo "1800 stick $full 0"
  echo "$((1800 + kAcross)) stick 0 -$full"
  echo "$((1800 + kAcross + kDown)) stick 0 0"
  echo "$((kClickUp - 160)) +A"
  echo "$kClickUp -A"
  route_events
  echo "$((kStart - 300)) +A"
  echo "$kStart +START"
  echo "$((kStart + 160)) -START"
  echo "$kAUp -A"
  echo "$kAgain +A"
  echo "$((kAgain + 160)) -A"
  echo "$kRight +RIGHT"
  echo "$kBack +BACK"
  echo "$((kBack + 160)) -BACK"
  echo "$((kBack + 200)) -RIGHT"
}
fold_events() {
  awk 'BEGIN { lx = 0; ly = 0 }
    { if ($2 == "stick") { lx = $3; ly = $4 } else { held[substr($2, 2)] = substr($2, 1, 1) == "+" }
      b = ""; for (k in held) if (held[k]) b = b (b == "" ? "" : "+") k
      print $1, (b == "" ? "-" : b), lx, ly, 0, 0 }'
}
pad_events | sort -n -s -k1,1 | fold_events >"$dir/fake_pad.txt"

# ---- the run ----
# The system's pointer away from the client, where no click of its own could start the game: at the screen's
# origin, as Wine 10 reports the pointer there for a moment after the window is resized while the pointer is
# over none of its windows, which would read as the player's hand on the mouse anywhere else.
xdotool mousemove 0 0
cd "$dir"
# The text the game draws, reported by the shell to the file (a Windows path for the Wine process): the clock.
QV_TEXT_REPORT="Z:$out/route-text.txt" wine_spawn en_US.UTF-8 "$dir/quorvane.exe"
game=$WINE_PID
WID=$(xvfb_wait_window) || { echo "no window appeared"; exit 1; }
wine_wait_shown "$WID"
# Where the system reports the client (this also builds the tool before the resize's time comes).
read -r cx cy cw ch < <(wine_client_rect QuorvaneEngine)
echo "client: $cw x $ch at ($cx, $cy)"
[ "${cw}x${ch}" = "${kClientW}x${kClientH}" ] ||
  flag "client $cw x $ch, not the ${kClientW} x ${kClientH} that Wine's frame leaves and the pointer's script is for"
for _ in $(seq 100); do [ -s "$dir/fake_pad.started" ] && break; sleep 0.05; done
[ -s "$dir/fake_pad.started" ] || { echo "FAIL: the game never read the pad"; exit 1; }
T0=$(tr -d "\r\n" <"$dir/fake_pad.started")
echo "  the game first read the pad $(($(date +%s%N) / 1000000 - T0)) ms ago"
shot() { xvfb_shot root "$shots/$1.png" "${cw}x${ch}+${cx}+${cy}"; }
# The start button's place on the client.
read -r button _ < <("$XTOOL" button "$cw" "$ch")
# Pixels of the start button's place that differ from the title's shot.
from_title() { xvfb_changed "$shots/title.png" "$shots/$1.png" "$button"; }
expect_title() {
  local n
  n=$(from_title "$1")
  echo "  $1: $n pixels of the button's place differ from the title"
  [ "$n" -lt 500 ] || flag "$1: not the title"
}
expect_play() {
  local n
  n=$(from_title "$1")
  echo "  $1: $n pixels of the button's place differ from the title"
  [ "$n" -gt 4000 ] || flag "$1: still the title"
}
real_pointer() { xdotool getmouselocation | awk '{print $1, $2}'; }
pointer_before=$(real_pointer)

until_ms "$kPointed"
# Through the system's own call, and the client where the system reports it: without a window manager, Wine 10
# keeps its size when another client resizes its X window, and its X window need not hold the client edge.
read -r cx cy cw ch < <(wine_client_rect QuorvaneEngine 640 480)
[ "${cw}x${ch}" = 640x480 ] || flag "the client did not become 640 x 480 (is $cw x $ch)"
read -r button _ < <("$XTOOL" button "$cw" "$ch")
until_ms $((kClickUp - 400))
shot title
until_ms $(($(tick 0) + 200))
shot play
expect_play play
until_ms $((kTouch + 2500))
expect_clear_tick route "$out/route-text.txt"
until_ms "$kResult"
shot result
until_ms $((kAUp + 600))
shot title-after-result
expect_title title-after-result
until_ms $((kAgain + 500))
shot play-again
expect_play play-again
until_ms $((kBack + 800))
shot title-after-back
expect_title title-after-back
[ "$(real_pointer)" = "$pointer_before" ] || flag "the system's pointer moved: $pointer_before, now $(real_pointer)"
until_ms "$kEnd"
wine_close "$WID" "$game"
echo "  exit status after the close request: $STATUS"
[ "$STATUS" = 0 ] || flag "exit status $STATUS"

# ---- --no-gamepad: the pad is never read ----
rm -f "$dir/fake_pad.started"
wine_spawn en_US.UTF-8 "$dir/quorvane.exe" --no-gamepad
game=$WINE_PID
WID=$(xvfb_wait_window) || { echo "no window appeared with --no-gamepad"; exit 1; }
wine_wait_shown "$WID"
sleep 2
if [ -f "$dir/fake_pad.started" ]; then flag "--no-gamepad: the game read the pad"; else echo "--no-gamepad: the pad was not read"; fi
wine_close "$WID" "$game"
[ "$STATUS" = 0 ] || flag "--no-gamepad: exit status $STATUS"
echo "shots in $shots"
checks_end
