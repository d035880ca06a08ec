#!/usr/bin/env bash
# weston_native.sh SCALE -- the game as a native Wayland client, under weston on its X11 backend inside the test's
# Xvfb (xdotool reaches the clients and screenshots see the output), at output scale SCALE, with libdecor's
# cairo plugin drawing the title bar: the game survives its first frames and shows the title, its picture is
# drawn at the output's pixels (every SCALE x SCALE block of the start button's edge is one colour: nothing the
# compositor filtered), and Alt+Enter fills the output. Without a plugin the window has no title bar, and the game
# says so once. The pointer is left out: weston's X11 backend on this Xvfb at times stops taking the X pointer's
# moves (its own cursor stays in the corner), so a check of the mouse picture or a click would fail by chance.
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
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/qv-wayland" ] && break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/qv-wayland" ] || { echo "weston did not start; its output:"; cat "$XVFB_TMP/weston.log"; exit 1; }
sleep 1  # its desktop shell draws the panel and the background

cd "$(dirname "$exe")"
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
button() {
  convert "$1" -fill black +opaque '#00A2E8' -fill white -opaque '#00A2E8' -trim -format '%w %h %X %Y\n' info: 2>/dev/null |
    tr -d '+'
}

start_game "$XVFB_TMP/game.txt"
game=$GAME_PID
sleep 4
kill -0 "$game" 2>/dev/null || { echo "the game ended:"; said "$XVFB_TMP/game.txt"; exit 1; }
import -window root "$shots/title.png"
read -r bw bh bx by < <(button "$shots/title.png")
echo "start button fill ${bw}x${bh} at $bx,$by"
# The fill is the button's 195 x 94 less its one-pixel border, at SCALE output pixels to a picture pixel.
[ "$bw" -eq $((193 * scale)) ] && [ "$bh" -eq $((92 * scale)) ] ||
  { echo "the title's start button is not on the screen at scale $scale"; exit 1; }
# The title bar (the cairo plugin's, dark) stands above the client area, which starts 300 picture rows higher;
# it is sampled near its left end, clear of the title text.
client_y=$((by - 301 * scale))
bar=$(convert "$shots/title.png" -crop "1x1+$((bx - 290 * scale))+$((client_y - 10 * scale))" -depth 8 txt:- |
  grep -o '#[0-9A-F]\{6\}' | head -n1)
echo "above the client area: $bar"
case "$bar" in \#0* | \#1* | \#2*) ;; *) echo "no title bar above the window"; exit 1 ;; esac
grep -q 'set_app_id("org.quorvane.quorvane")' "$XVFB_TMP/game.txt" ||
  { echo "the window's app id is not the desktop entry's"; grep -o 'set_app_id([^)]*)' "$XVFB_TMP/game.txt"; exit 1; }
! said "$XVFB_TMP/game.txt" | grep -q libdecor || { echo "a warning although the plugin is there"; exit 1; }

# Around the button's edge every SCALE x SCALE block of the screen is one colour of the picture: sampled down to
# one pixel a block and up again, the crop is unchanged. (The crop starts on a block's corner: the window sits
# at whole window units.)
edge="$(((195 + 16) * scale))x$(((94 + 16) * scale))+$((bx - 9 * scale))+$((by - 9 * scale))"
convert "$shots/title.png" -crop "$edge" +repage "$XVFB_TMP/edge.png"
pct=$((100 / scale))
convert "$XVFB_TMP/edge.png" -sample "$pct%" -sample "$((scale * 100))%" "$XVFB_TMP/edge-blocks.png"
blurred=$(compare -metric AE "$XVFB_TMP/edge.png" "$XVFB_TMP/edge-blocks.png" null: 2>&1 | cut -d' ' -f1 || true)
echo "button edge: $blurred pixels differ from their block's colour"
[ "$blurred" = 0 ] || { echo "the picture is filtered by the compositor, not drawn at the output's pixels"; exit 1; }

# Alt+Enter: the 4:3 picture fills the 4:3 output, so the button is stretched by the output's height / 480.
xdotool key alt+Return
sleep 1.5
import -window root "$shots/fullscreen.png"
read -r fw fh fx fy < <(button "$shots/fullscreen.png")
echo "fullscreen: start button fill ${fw}x${fh} at $fx,$fy"
want=$((193 * out_h / 480))
[ "$fw" -ge $((want - 3)) ] && [ "$fw" -le $((want + 3)) ] ||
  { echo "fullscreen does not fill the ${out_w}x${out_h} output (a fill of about $want wide expected)"; exit 1; }

kill "$game"
wait "$game" 2>/dev/null || true

# No plugin: libdecor has nothing to draw a title bar with, and the game says what the player can do, once.
start_game "$XVFB_TMP/bare.txt" LIBDECOR_PLUGIN_DIR="$XVFB_TMP/no-plugins"
sleep 3
kill "$GAME_PID" 2>/dev/null || true
wait "$GAME_PID" 2>/dev/null || true
said "$XVFB_TMP/bare.txt" | grep libdecor || true
[ "$(said "$XVFB_TMP/bare.txt" | grep -c 'libdecor-0-plugin-1-cairo.*SDL_VIDEODRIVER=x11')" = 1 ] ||
  { echo "no single warning of the missing title bar"; exit 1; }
echo "native Wayland at scale $scale: title, app id, sharp picture, fullscreen; the missing plugin is told"
