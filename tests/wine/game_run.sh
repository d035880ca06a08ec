#!/usr/bin/env bash
# game_run.sh -- the Windows executable under Wine, once in a US English and once in a Korean locale, and once
# more paced with --low-power, played as the native build is played on the same X server, and each state's
# screenshot compared with the native one.
#
# A run: the title, at the client size Wine gives the 660 x 523 window (what its frame leaves, read from the
# Wine under test: 648 x 492 on Wine 8, 648 x 485 on Wine 10, where Windows 10 gives 640 x 480; the native
# window is resized to match), and a click on the start button at that size; then the
# window is resized to a 640 x 480 client, so that both builds show the back buffer 1:1; standing on the top
# floor; the stage 1 route (Right held, four jumps) scrolls the stage and clears it, at a tick read from the
# clock (in the text that the layer reports drawn) that must lie well inside the clear window; the result panel; Enter back to the title; start again,
# Right, Escape back to the title; a close request, which must end the process with status 0. Only the text
# regions may differ from the native shots: the fonts are the system's there.
set -euo pipefail
native=$(realpath "$1")
winexe=$(realpath "$2")
xtool=$(realpath "$3")
XTOOL=$xtool
out=$(realpath -m "$4")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_lib.sh"
. "$here/route_lib.sh"
wine_need_locale en_US.UTF-8
wine_need_locale ko_KR.UTF-8
rm -rf "$out"
mkdir -p "$out"
shots=$out/shots
mkdir -p "$shots"
wine_start "$out"
# The client that Wine's frame leaves inside the game's 660 x 523 window.
read -r kClientW kClientH < <(wine_frame_client 660 523)
echo "the frame of the Wine under test leaves a $kClientW x $kClientH client in a 660 x 523 window"

# Text regions of the 640 x 480 screen: the clock, the result panel's three lines, the title's credit lines.
kClock=221x33+0+0
kResultLines=250x73+390+190
kPrompt=250x41+390+390
kCredit=240x50+400+430
kCreditStretched=$((kClientW - 400))x$((kClientH - 430))+400+430

# ---- the window and the pointer, in client coordinates of the current run ----
WID=""
CX=0   # client origin on the screen
CY=0
ON_WINE=0 # the window is the Windows build's, under Wine

# Waits for the game's window to be shown (Wine creates it unmapped and places it when it shows).
find_window() {
  WID=$(xvfb_wait_window) || { echo "no window appeared"; return 1; }
  wine_wait_shown "$WID"
  # No window manager gives the new window the keyboard: the one it follows, now closed, left the focus on
  # nothing, and the server keeps that from one game to the next.
  xdotool windowfocus --sync "$WID"
}
# Wine's client is the one the system reports, and is resized by the system's own call: without a window manager,
# Wine 10 keeps its size when another client resizes its X window, and its X window need not hold the edge.
locate_client() {
  if [ "$ON_WINE" = 1 ]; then
    read -r CX CY CW CH < <(wine_client_rect QuorvaneEngine)
  else
    read -r CX CY CW CH < <(wine_client "$WID" 0)
  fi
}
# Resizes the client to W x H and waits until the server shows it.
client_size() {
  if [ "$ON_WINE" = 1 ]; then
    wine_client_rect QuorvaneEngine "$1" "$2" >/dev/null || true
  else
    xdotool windowsize "$WID" "$1" "$2"
  fi
  for _ in $(seq 50); do
    locate_client
    [ "$CW" -eq "$1" ] && [ "$CH" -eq "$2" ] && { sleep 0.3; return 0; }
    sleep 0.1
  done
  echo "the client did not become $1 x $2 (is $CW x $CH)"
  return 1
}
pointer() { xdotool mousemove $((CX + $1)) $((CY + $2)); }
shot() { xvfb_shot root "$shots/$1.png" "${CW}x${CH}+${CX}+${CY}"; }
# shots NAME COUNT RECTS...: shots NAME-1.png ... until COUNT of them differ outside the rectangles (the
# animations: the title's flame has four frames of 48 ms, the standing figure four of 80 ms), at most 24 tries.
shots() {
  local name=$1 want=$2 have=0 i
  shift 2
  for _ in $(seq 24); do
    shot "$name-try"
    for ((i = 1; i <= have; ++i)); do
      [ "$(differ_outside "$shots/$name-$i.png" "$shots/$name-try.png" "$@")" = 0 ] && continue 2
    done
    have=$((have + 1))
    mv "$shots/$name-try.png" "$shots/$name-$have.png"
    [ "$have" -eq "$want" ] && break
  done
  rm -f "$shots/$name-try.png"
}

# ---- the play-through, the same for both builds ----
# Times of the stage 1 route (route_lib.sh), in play ticks of 16 ms from the tick that starts the stage (the
# click's): stand for kWait ticks, then hold Right for kRightUntil ticks with four jumps, the first one off the
# top floor's edge, each with Up held for kJumpHold ticks (256 ms). On the headless backend the goal is touched
# kRoute ticks after the route starts. Real-time keys land a tick or two off: with any jump three ticks early or
# late the route still clears, touching the goal at most ten ticks later (tests/assets/playability_test.cpp);
# here the touch came 4 to 6 ticks late, so kWait is 4 ticks shorter than the headless runs' 231: the goal is
# touched near tick 630 (00:10.500), mid-way through the clear window 600 to 659.
kWait=227
route_chain() {
  local t=0 at chain=""
  # event list: time in ms after the click, then what
  local events
  events=$(
    for j in "${kJumps[@]}"; do
      echo "$((8 + 16 * (kWait + j) - 8)) keydown Up"
      echo "$((8 + 16 * (kWait + j + kJumpHold - 1) + 8)) keyup Up"
    done
    echo "$((8 + 16 * (kWait + 1) - 8)) keydown Right"
    echo "$((8 + 16 * (kWait + kRightUntil) + 8)) keyup Right"
  )
  while read -r at what; do
    chain+=" sleep $(printf '%d.%03d' $(((at - t) / 1000)) $(((at - t) % 1000))) $what"
    t=$at
  done < <(sort -n <<<"$events")
  echo "$chain"
}

# play_through NAME FRAMES: plays from the title and writes NAME-*.png; the client has its first size (CW x CH).
# The reference run (FRAMES 4) keeps every frame of the animations it sees, the others two frames of each state.
play_through() {
  local name=$1 frames=$2
  # The title at the client size Wine gives the window, the back buffer stretched to it.
  pointer 600 60
  sleep 0.3
  shots "$name-title-${CW}x${CH}" "$frames" $kCreditStretched
  # The start button's middle, on the client.
  local x y
  read -r _ x y < <("$XTOOL" button "$CW" "$CH")
  pointer "$x" "$y"
  sleep 0.3
  # One xdotool process clicks and then holds the route's keys, so their timing is the click's.
  local chain
  chain=$(route_chain)
  T0=$(($(date +%s%N) / 1000000))
  # shellcheck disable=SC2086
  xdotool click 1 $chain &
  local route=$!
  [ "$CW" -eq 640 ] && [ "$CH" -eq 480 ] || client_size 640 480
  until_ms 1500
  shots "$name-standing" "$frames" $kClock
  until_ms 6000
  shot "$name-running"
  wait "$route"
  # The goal was touched at tick kWait + kRoute; nine slow ticks of 200 ms and the panel's slide follow.
  until_ms $((8 + 16 * (kWait + kRoute) + 3500))
  expect_clear_tick "$name" "$out/$name-text.txt"
  # The prompt blinks: shots until both of its phases are seen.
  shots "$name-result" 2 $kClock $kResultLines
  xdotool keydown Return sleep 0.15 keyup Return
  sleep 0.5
  pointer 600 60
  sleep 0.3
  shots "$name-title" "$frames" $kCredit
  # Start again, run, and Escape back to the title.
  read -r _ x y < <("$XTOOL" button)
  pointer "$x" "$y"
  sleep 0.2
  xdotool click 1
  sleep 0.5
  xdotool keydown Right sleep 0.6 keydown Escape sleep 0.15 keyup Escape keyup Right
  sleep 0.3
  pointer 600 60
  sleep 0.3
  shots "$name-escaped" "$frames" $kCredit
}

# ---- comparing shots ----
# Pixels that differ between two shots outside the given rectangles (WxH+X+Y).
differ_outside() { "$XTOOL" diff "$1" "$2" except "${@:3}"; }
# Dark (text) pixels inside a rectangle WxH+X+Y.
dark_inside() { "$XTOOL" dark "$1" "$2" 30; }

# similar_text A B WxH+X+Y: how far the text inside the rectangle of shot A is from that of the native shot B,
# in percent of ink that only one of them has, at the best shift of up to 2 pixels either way. The faces
# differ in their rendering (grey edges under Wine, one-bit in our layer), so both are cut to dark and light.
similar_text() {
  local w h x y inka inkb both best=100 dx dy n
  IFS='x+' read -r w h x y <<<"$3"
  for dx in -2 -1 0 1 2; do
    for dy in -2 -1 0 1 2; do
      read -r inka inkb both < <("$XTOOL" overlap "$1" "${w}x${h}+$((x + dx))+$((y + dy))" "$2" "$3" 60)
      n=$((inka + inkb > 0 ? 100 * (inka + inkb - 2 * both) / (inka + inkb) : 100))
      [ "$n" -lt "$best" ] && best=$n
    done
  done
  echo "$best"
}

# The result shot of a run in which the blinking prompt shows.
with_prompt() {
  local f best="" most=-1 n
  for f in "$shots/$1"-result-*.png; do
    n=$(dark_inside "$f" 250x40+390+390)
    [ "$n" -gt "$most" ] && { most=$n; best=$f; }
  done
  echo "$best"
}

# The shot matches the native one outside the text regions; for the title, one of the native shots (the flame
# moves every 48 ms).
expect_like_native() {
  local what=$1 mine=$2
  shift 2
  local best="" n ref m
  # MINE is a shot, or the stem of the shots of one state (STEM-1.png, ...): the animations keep moving, and
  # the runs need only share one frame of them.
  for m in "$mine" "$mine"-[0-9].png; do
    [ -f "$m" ] || continue
    for ref in "$shots"/native-"$what"-[0-9].png "$shots/native-$what.png"; do
      [ -f "$ref" ] || continue
      n=$(differ_outside "$ref" "$m" "$@")
      if [ -z "$best" ] || [ "$n" -lt "$best" ]; then best=$n; fi
    done
  done
  echo "  $what: ${best:-no shot:} pixels differ from the native build outside the text regions"
  [ "$best" = 0 ] || flag "$(basename "$mine") differs from the native build's $what"
}

# ---- the native build: the reference shots ----
echo "== native build"
cd "$(dirname "$native")"
QV_TEXT_REPORT=$out/native-text.txt SDL_AUDIODRIVER=dummy "$native" &
game=$!
ON_WINE=0
find_window
locate_client
# The same client as Wine's first one, so that both stretch the title alike.
client_size "$kClientW" "$kClientH"
play_through native 4
wine_close "$WID" "$game"
[ "$STATUS" = 0 ] || flag "the native build ended with status $STATUS"

# ---- the Windows build under Wine ----
cd "$(dirname "$winexe")"
# The third run is paced (--low-power): the route must touch the goal in the same ticks as the default loop.
for run in en_US.UTF-8 ko_KR.UTF-8 "en_US.UTF-8 --low-power"; do
  read -r loc opts <<<"$run"
  name=wine-${loc%%.*}${opts:+-low-power}
  echo "== Windows build under Wine, $loc${opts:+ $opts}"
  t0=$SECONDS
  # The text the game draws, reported by the shell to the file (a Windows path for the Wine process).
  # shellcheck disable=SC2086
  QV_TEXT_REPORT="Z:$out/$name-text.txt" wine_spawn "$loc" "$winexe" $opts
  game=$WINE_PID
  ON_WINE=1
  find_window
  title=$("$xtool" name "$WID")
  echo "  title: $title"
  [ "$title" = "Quorvane엔진dev" ] || flag "$loc: window title '$title'"
  locate_client
  echo "  client of the 660 x 523 window: ${CW} x ${CH}"
  [ "${CW}x${CH}" = "${kClientW}x${kClientH}" ] ||
    flag "$loc: client ${CW} x ${CH}, not the ${kClientW} x ${kClientH} that Wine's frame leaves"
  play_through "$name" 2
  wine_close "$WID" "$game"
  echo "  exit status after the close request: $STATUS ($((SECONDS - t0)) s)"
  [ "$STATUS" = 0 ] || flag "$loc: exit status $STATUS"

  scrolled=$(xvfb_changed "$shots/$name-standing-1.png" "$shots/$name-running.png" 440x240+200+40)
  echo "  holding Right changed $scrolled pixels of the scenery"
  [ "$scrolled" -gt 5000 ] || flag "$loc: holding Right did not scroll the stage"
  expect_like_native "title-${kClientW}x${kClientH}" "$shots/$name-title-${kClientW}x${kClientH}" $kCreditStretched
  expect_like_native standing "$shots/$name-standing" $kClock
  expect_like_native result "$shots/$name-result-1.png" $kClock $kResultLines $kPrompt
  expect_like_native title "$shots/$name-title" $kCredit
  expect_like_native title "$shots/$name-escaped" $kCredit
  # Something is written in each text region (the blinking prompt in one of the two result shots).
  prompt=$(dark_inside "$(with_prompt "$name")" 250x40+390+390)
  for check in "standing-1 230x30+0+0 clock" "result-1 250x72+390+190 clear-time-and-punch-power" \
    "title-1 240x50+400+430 credit"; do
    read -r file rect what <<<"$check"
    [ "$(dark_inside "$shots/$name-$file.png" "$rect")" -gt 30 ] || flag "$loc: no $what text in $name-$file.png"
  done
  [ "$prompt" -gt 30 ] || flag "$loc: no prompt text on the result panel"
  # Under the US English locale the system font has no Hangul: the words must still come out as the Korean
  # that the native build shows (a Korean face of the system's), not as boxes or Latin mojibake.
  if [ "$loc" = en_US.UTF-8 ]; then
    for word in "64x24+396+226 펀치파워" "80x24+396+196 클리어타임" "64x24+396+396 엔터키를"; do
      read -r rect text <<<"$word"
      mine=$(with_prompt "$name") ref=$(with_prompt native)
      n=$(similar_text "$mine" "$ref" "$rect")
      echo "  \"$text\": $n % of the ink differs from the native build's"
      [ "$n" -le 35 ] || flag "$loc: \"$text\" is not drawn as the native build draws it"
    done
  fi
done

echo "shots in $shots"
checks_end
