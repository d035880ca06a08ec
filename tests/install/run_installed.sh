#!/usr/bin/env bash
# run_installed.sh ROOT DESKTOP-FILE SHOTS XTOOL -- starts an installed game as its menu entry does (Exec= in the
# folder of Path=, both taken under ROOT, the scratch root it was unpacked to; "" for a real prefix) on a
# private Xvfb, and checks on a screenshot (taken and read by qv_xtool, XTOOL) that the title shows with the
# cursor picture read from that folder.
set -euo pipefail
root=$1
entry=$2
mkdir -p "$3"
shots=$(cd "$3" && pwd)
XTOOL=$4
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../xvfb/xvfb_lib.sh"
. "$here/../lib/checks.sh"
mkdir -p "$shots"

exec_line=$(sed -n 's/^Exec=//p' "$entry")
path_line=$(sed -n 's/^Path=//p' "$entry")
read -r -a command <<<"$exec_line"  # the executable and its options, as the menu starts it
exe="$root${command[0]}"
dir="$root$path_line"
[ -x "$exe" ] || fail "the entry's Exec= is not an installed executable: $exe"
[ -f "$dir/test.bmp" ] || fail "no test.bmp in the entry's Path= folder $dir"

xvfb_start
cd "$dir"
game_start "$exe" "${command[@]:1}"
wid=$(xvfb_wait_window) || fail "no window appeared"
sleep 0.5
read -r ox oy < <(xvfb_origin "$wid")
# Over the title's white top-left corner the only thing drawn is the cursor picture.
xdotool mousemove $((ox + 40)) $((oy + 40))
sleep 0.5
xvfb_shot "$wid" "$shots/installed-title.png"
cursor=$(xvfb_not_colour "$shots/installed-title.png" 16x16+40+40 '#FFFFFF')
read -r button _ < <("$XTOOL" button)
button=$(xvfb_not_colour "$shots/installed-title.png" "$button" '#FFFFFF')
echo "cursor picture: $cursor non-white pixels; start button: $button"
[ "$cursor" -gt 10 ] || fail "no cursor picture: test.bmp was not read from $dir"
[ "$button" -gt 10000 ] || fail "the title screen is not showing"
if [ -s "$GAME_ERR" ]; then echo "stderr:"; cat "$GAME_ERR"; fi
