#!/usr/bin/env bash
# weston_native.sh SCALE -- the game as a native Wayland client, under weston on its X11 backend inside the test's
# Xvfb (xdotool reaches the clients and screenshots see the output), at output scale SCALE, with libdecor's
# cairo plugin drawing the title bar: the game survives its first frames and shows the title, its picture is
# drawn at the output's pixels (every SCALE x SCALE block of the start button's edge is one colour: nothing the
# compositor filtered), the mouse picture leaves with the pointer across the window's right and bottom edges,
# Alt+Enter fills the output, and a click on the start button starts play. Without a plugin the window has no
# title bar, and the game says so once. Each pointer check first finds, in the game's protocol log, that weston
# delivered the pointer where the test put it.
set -euo pipefail
exe=$1
XTOOL=$2
shots=$3
scale=${4:-1}
. "$(dirname "$0")/xvfb_lib.sh"
plugins=/usr/lib/$(gcc -dumpmachine 2>/dev/null || echo x86_64-linux-gnu)/libdecor/plugins-1
command -v weston >/dev/null || { echo "SKIP: weston is not installed (scripts/setup installs it)"; exit 77; }
[ -e "$plugins/libdecor-cairo.so" ] ||
  { echo "SKIP: libdecor-0-plugin-1-cairo is not installed (scripts/setup installs it)"; exit 77; }

# The output: 800 x 600 in window units, SCALE times that in pixels, at the top-left corner of the X screen.
out_w=$((800 * scale))
out_h=$((600 * scale))
xvfb_start "$((out_w + 100))x$((out_h + 100))"
mkdir -p "$shots"
export XDG_RUNTIME_DIR=$XVFB_TMP/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=x11-backend.so --use-pixman --width=800 --height=600 --scale="$scale" --socket=qv-wayland \
  --idle-time=0 >"$XVFB_TMP/weston.log" 2>&1 &
xvfb_stop_on_exit $!
wayland_wait weston "$XVFB_TMP/weston.log" qv-wayland >/dev/null
sleep 1  # its desktop shell draws the panel and the background

# The title's mouse picture, test.bmp from the working folder, is a green square here: a colour that neither the
# title nor weston's cursor (drawn on the same spot) has.
mkdir "$XVFB_TMP/run"
cd "$XVFB_TMP/run"
"$XTOOL" bmp test.bmp 16x16 '#00FF00'
# start_game FILE [VAR=VALUE...]: the game as a Wayland client, its stderr (with the protocol's log) in FILE.
start_game() {
  local err=$1
  shift
  env WAYLAND_DISPLAY=qv-wayland SDL_VIDEODRIVER=wayland SDL_AUDIODRIVER=dummy WAYLAND_DEBUG=client "$@" \
    "$exe" 2>"$err" &
  GAME_PID=$!
  xvfb_stop_on_exit "$GAME_PID"
}
# What the game said, without the protocol's log.
said() { grep -v '^\[[0-9 .]*\] ' "$1" || true; }
# The start button's blue fill on a screenshot, as "W H X Y" (nothing when it is not there).
button() { "$XTOOL" box "$1" '#00A2E8'; }

# pointer_to X Y WHAT: moves the X pointer to output point (X, Y), in window units from weston's top-left corner,
# and waits up to 10 s for the game's log to show WHAT after the move: "at SX SY", an enter or a motion at surface
# point (SX, SY), or "leave". Fails, blaming weston rather than the game, when it does not come.
pointer_to() {
  local x=$1 y=$2 what=$3 from pattern
  # An object in the log: interface@id from libwayland 1.21 (Debian 12), interface#id from 1.23 (Debian 13).
  local id='[@#][0-9]+'
  from=$(wc -l <"$XVFB_TMP/game.txt")
  case "$what" in
    at) pattern="wl_pointer$id\.(enter\([0-9]+, wl_surface$id|motion\([0-9]+), $4\.0+, $5\.0+\)" ;;
    leave) pattern="wl_pointer$id\.leave\(" ;;
  esac
  xdotool mousemove $((x * scale)) $((y * scale))
  for _ in $(seq 100); do
    # grep reads to the end (no -q), so that tail never dies of a closed pipe, which pipefail would count
    [ "$(tail -n +"$((from + 1))" "$XVFB_TMP/game.txt" | grep -cE "$pattern")" -gt 0 ] && return 0
    sleep 0.1
  done
  echo "weston did not deliver the pointer: no $what ${*:4} in the game's protocol log after the X pointer" \
    "moved to $((x * scale)),$((y * scale)); its pointer events since:"
  tail -n +"$((from + 1))" "$XVFB_TMP/game.txt" | grep -E "wl_pointer$id\.(enter|leave|motion)" | tail -n 5
  exit 1
}
# shot_until NAME TEST...: screenshots into SHOTS/NAME.png every 0.2 s, for up to 10 s, until TEST (a command
# given the screenshot's name) succeeds; fails when it never does.
shot_until() {
  local name=$1
  shift
  for _ in $(seq 50); do
    xvfb_shot root "$shots/$name.png"
    "$@" "$shots/$name.png" && return 0
    sleep 0.2
  done
  return 1
}

start_game "$XVFB_TMP/game.txt"
game=$GAME_PID
sleep 4
kill -0 "$game" 2>/dev/null || { echo "the game ended:"; said "$XVFB_TMP/game.txt"; exit 1; }
xvfb_shot root "$shots/title.png"
read -r bw bh bx by < <(button "$shots/title.png")
echo "start button fill ${bw}x${bh} at $bx,$by"
# The game's button, as qv_xtool has it from the game's own layout, in picture pixels.
read -r rect _ < <("$XTOOL" button)
IFS=x+ read -r button_w button_h button_x button_y <<<"$rect"
# The fill is the button less its one-pixel border, at SCALE output pixels to a picture pixel.
[ "$bw" -eq $(((button_w - 2) * scale)) ] && [ "$bh" -eq $(((button_h - 2) * scale)) ] ||
  { echo "the title's start button is not on the screen at scale $scale"; exit 1; }
# The client area starts where the button's place is from its corner (one more before its fill). The title bar
# (the cairo plugin's, dark) stands above it; it is sampled near its left end, clear of the title text.
client_x=$((bx - (button_x + 1) * scale))
client_y=$((by - (button_y + 1) * scale))
bar=$("$XTOOL" pixel "$shots/title.png" $((client_x + 11 * scale)) $((client_y - 10 * scale)))
echo "above the client area: $bar"
case "$bar" in \#0* | \#1* | \#2*) ;; *) echo "no title bar above the window"; exit 1 ;; esac
grep -q 'set_app_id("org.quorvane.quorvane")' "$XVFB_TMP/game.txt" ||
  { echo "the window's app id is not the desktop entry's"; grep -o 'set_app_id([^)]*)' "$XVFB_TMP/game.txt"; exit 1; }
! said "$XVFB_TMP/game.txt" | grep -q libdecor || { echo "a warning although the plugin is there"; exit 1; }

# Around the button's edge every SCALE x SCALE block of the screen is one colour of the picture. (The blocks
# start on the rectangle's corner, a block's corner: the window sits at whole window units.)
edge="$(((button_w + 16) * scale))x$(((button_h + 16) * scale))+$((bx - 9 * scale))+$((by - 9 * scale))"
blurred=$("$XTOOL" blocks "$shots/title.png" "$edge" "$scale")
echo "button edge: $blurred pixels differ from their block's colour"
[ "$blurred" = 0 ] || { echo "the picture is filtered by the compositor, not drawn at the output's pixels"; exit 1; }

# The title's mouse picture follows the pointer, and leaves with it across the window's right edge and across
# its bottom edge, although Wayland tells no client where the pointer went.
# Points are in window units: the client area's top-left corner is (cx, cy) on the output.
cx=$((client_x / scale))
cy=$((client_y / scale))
# Weston's X11 backend places its pointer only when the X pointer enters its window (EnterNotify), and after
# that moves it by the difference between motion events. Xvfb starts the X pointer in the middle of its screen,
# inside weston's window, where the only enter is the one that comes with the window's mapping, which weston
# takes in some runs and not in others; without it weston's pointer stays in its corner. So the X pointer goes
# off weston's window first, and comes back in across its edge.
xdotool mousemove $((out_w + 50)) $((out_h + 50))
# green X Y FILE: how many pixels of the mouse picture the screenshot has in the 40 x 40 strip at client point
# (X, Y).
green() {
  "$XTOOL" count "$3" "$((40 * scale))x$((40 * scale))+$((client_x + $1 * scale))+$((client_y + $2 * scale))" '#00FF00'
}
shows() { [ "$(green "$@")" -gt 0 ]; }
gone() { [ "$(green "$@")" = 0 ]; }
# edge NAME INSIDE-X INSIDE-Y OUTSIDE-X OUTSIDE-Y STRIP-X STRIP-Y: the pointer comes to a point by the edge, where
# the picture shows in the 40 x 40 strip there, then crosses to a point past the edge, and the strip clears.
edge() {
  local name=$1 ix=$2 iy=$3 ox=$4 oy=$5 sx=$6 sy=$7
  pointer_to $((cx + ix)) $((cy + iy)) at "$ix" "$iy"
  shot_until "pointer-in-$name" shows "$sx" "$sy" ||
    { echo "the mouse picture does not follow the pointer to the $name edge"; exit 1; }
  pointer_to $((cx + ox)) $((cy + oy)) leave
  shot_until "pointer-out-$name" gone "$sx" "$sy" ||
    { echo "the mouse picture stayed where the pointer left across the $name edge"; exit 1; }
  echo "$name edge: the mouse picture came with the pointer and left with it"
}
edge right 630 282 670 282 600 270
edge bottom 320 465 320 500 300 440

# Alt+Enter: the 4:3 picture fills the 4:3 output, so the button is stretched by the output's height / 480.
want=$((193 * out_h / 480))
fills() {
  local w
  read -r w _ < <(button "$1")
  [ -n "$w" ] && [ "$w" -ge $((want - 3)) ] && [ "$w" -le $((want + 3)) ]
}
xvfb_press alt+Return
shot_until fullscreen fills || true
read -r fw fh fx fy < <(button "$shots/fullscreen.png") || true
echo "fullscreen: start button fill ${fw:-none}x${fh:-none} at ${fx:-},${fy:-}"
fills "$shots/fullscreen.png" ||
  { echo "fullscreen does not fill the ${out_w}x${out_h} output (a fill of about $want wide expected)"; exit 1; }

# A click on the start button starts play: its fill goes. The fullscreen surface lies on the output's corner.
ux=$(((fx + fw / 2) / scale))
uy=$(((fy + fh / 2) / scale))
pointer_to "$ux" "$uy" at "$ux" "$uy"
xdotool click 1
started() { [ -z "$(button "$1" | awk '$1 > 20')" ]; }
shot_until play started || { echo "the click on the start button did not start play"; exit 1; }

kill "$game"
wait "$game" 2>/dev/null || true

# No plugin: libdecor has nothing to draw a title bar with, and the game says what the player can do, once.
start_game "$XVFB_TMP/bare.txt" LIBDECOR_PLUGIN_DIR="$XVFB_TMP/no-plugins"
sleep 3
kill "$GAME_PID" 2>/dev/null || true
wait "$GAME_PID" 2>/dev/null || true
said "$XVFB_TMP/bare.txt" | grep libdecor || true
# weston draws no title bars of its own: it offers no xdg-decoration, so nobody draws this one.
! grep -q '"zxdg_decoration_manager_v1"' "$XVFB_TMP/bare.txt" ||
  { echo "weston offers to draw title bars itself: the warning's case needs another compositor"; exit 1; }
[ "$(said "$XVFB_TMP/bare.txt" | grep -c 'libdecor-0-plugin-1-cairo.*SDL_VIDEODRIVER=x11')" = 1 ] ||
  { echo "no single warning of the missing title bar"; exit 1; }
echo "native Wayland at scale $scale: title, app id, sharp picture, mouse picture, fullscreen, click; the missing" \
  "plugin is told"
