#!/usr/bin/env bash
# zip_check.sh ZIP OBJDUMP XTOOL WORK -- the Windows download as a player gets it: the zip holds the stripped
# executable, test.bmp, README.txt and COPYRIGHT.txt and nothing else, it is small, and the executable unpacked from it
# starts under Wine (a fresh prefix of its own, on a 1920 x 1080 screen under the window manager of QV_WM), shows its
# Korean title from the start and its title screen with the cursor picture read from the zip's folder, fills
# the screen on F11 with the 4:3 picture between black bars, starts the stage on a click where that picture
# shows the button, goes back to its window on Alt+Enter, and ends with status 0 on a close request; then it
# runs once more at 144 DPI.
set -euo pipefail
zip=$(realpath "$1")
objdump=$2
xtool=$(realpath "$3")
XTOOL=$xtool
work=$(realpath -m "$4")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_lib.sh"
wine_need_locale en_US.UTF-8
rm -rf "$work"
# A folder name with a space, as "Program Files" or a download folder has one.
dir="$work/unpacked/Quorvane game"
mkdir -p "$dir" "$work/shots"
shots=$work/shots

# ---- what the zip holds ----
names=$(cmake -E tar tf "$zip" | LC_ALL=C sort | tr '\n' ' ')
echo "zip: $(basename "$zip"), $(stat -c %s "$zip") bytes: $names"
[ "$names" = "COPYRIGHT.txt README.txt quorvane.exe test.bmp " ] || fail "the zip holds '$names'"
# A download stays small. The executable itself is mostly its uncompressed bitmaps (the stage alone is
# 3200 x 720 x 3 bytes), which the zip packs to a few percent.
[ "$(stat -c %s "$zip")" -le $((3 * 1024 * 1024)) ] || fail "the zip is larger than 3 MB"
(cd "$dir" && cmake -E tar xf "$zip")
exe=$dir/quorvane.exe
echo "quorvane.exe: $(stat -c %s "$exe") bytes"
"$objdump" -t "$exe" | grep -q '^no symbols' || fail "the executable has a symbol table: not stripped"
! "$objdump" -h "$exe" | grep -q '\.debug' || fail "the executable has debug sections"
grep -q $'\r$' "$dir/README.txt" || fail "README.txt has bare line feeds (old Notepad shows one line)"
# The licence notice is the Debian package's copyright file, with Notepad's line ends.
tr -d '\r' <"$dir/COPYRIGHT.txt" | cmp -s - "$(dirname "$0")/../../dist/copyright" ||
  fail "COPYRIGHT.txt is not the package's copyright notice"
# Resource types at the top of the resource directory: 3 icon, 14 group icon, 16 version.
types=$("$objdump" -p "$exe" | awk '/The .rsrc Resource Directory section/{r=1}
  r && /^[0-9a-f]+   Entry: ID:/{sub(/^0x/, "", $4); sub(/,$/, "", $4); print $4}' |
  while read -r hex; do echo $((16#$hex)); done | sort -n | tr '\n' ' ')
echo "resource types by id: $types"
for t in 3 14 16 24; do
  case " $types" in *" $t "*) ;; *) fail "the executable has no resource of type $t" ;; esac
done
# The manifest (type 24) declares per-monitor DPI awareness, with the older form for older systems, and the
# systems it was written for (Windows 10 and 11's entry among them).
for decl in '<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2' \
  '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>' \
  '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>'; do
  grep -qaF "$decl" "$exe" || fail "the manifest lacks $decl"
done
for word in Controls controller --no-gamepad --low-power --window test.bmp Windows SmartScreen "Run anyway" \
  COPYRIGHT.txt; do
  grep -q -- "$word" "$dir/README.txt" || fail "README.txt says nothing of $word"
done

# client_rect: waits until the game's window WID is shown, then prints its client as "X Y W H", inside Wine's
# 2-pixel client edge.
client_rect() {
  wine_wait_shown "$WID" >&2 || return 1
  wine_client "$WID" 2
}

# ---- played from the unpacked folder ----
# A 1920 x 1080 screen, as displays scaled to 150 % have: the window at 144 DPI fits on it.
wine_start "$work" 1920x1080
cd "$dir"
wine_spawn en_US.UTF-8 "$exe"
game=$WINE_PID
WID=$(xvfb_wait_window) || fail "no window appeared"
# The title is right from the moment the window can be found (by the name's ASCII start), and stays so.
for i in $(seq 10); do
  title=$("$xtool" name "$WID")
  [ "$title" = "Quorvane엔진dev" ] || fail "window title '$title' at read $i, $((50 * (i - 1))) ms after it appeared"
  sleep 0.05
done
echo "title: $title, from its first appearance on"
read -r cx cy cw ch < <(client_rect)
echo "client: $cw x $ch at ($cx, $cy)"
# Over the title's white top-left corner the only thing drawn is the cursor picture.
xdotool mousemove $((cx + 40)) $((cy + 40))
sleep 0.5
xvfb_shot root "$shots/title.png" "${cw}x${ch}+${cx}+${cy}"
cursor=$(xvfb_not_colour "$shots/title.png" 20x20+38+38 '#FFFFFF')
echo "cursor picture: $cursor non-white pixels"
[ "$cursor" -gt 10 ] || fail "no cursor picture: test.bmp was not read from the zip's folder"
# window_size WxH...: waits up to 5 s for Wine's X window to have one of those sizes, then for it to settle.
window_size() { xvfb_wait_size "$WID" "$@" && sleep 0.5; }
# F11: the whole screen, the picture 1440 x 1080 from x = 240 (2.25 times 640 x 480), black bars at the sides.
xdotool key F11
window_size 1920x1080 || fail "F11 did not fill the screen"
xvfb_shot root "$shots/fullscreen-title.png"
full=$shots/fullscreen-title.png
for x in 10 230 1690 1910; do
  [ "$(xvfb_pixel "$full" $x 540)" = "#000000" ] || fail "no black bar at x=$x in fullscreen"
done
[ "$(xvfb_pixel "$full" 960 100)" = "#FFFFFF" ] || fail "the title is not in the middle in fullscreen"
# The start button, where the 4:3 picture (1440 x 1080 from x = 240) shows it, and its middle.
read -r buttonRect bx by < <("$XTOOL" button 1440 1080 240 0)
button=$(xvfb_not_colour "$shots/fullscreen-title.png" "$buttonRect" '#FFFFFF')
echo "fullscreen: 1920 x 1080, bars at the sides, the start button's place $button non-white pixels"
[ "$button" -gt 80000 ] || fail "the start button is not where the 4:3 picture puts it"
xdotool mousemove "$bx" "$by" sleep 0.3 click 1
sleep 1
xvfb_shot root "$shots/fullscreen-play.png"
changed=$(xvfb_changed "$shots/fullscreen-title.png" "$shots/fullscreen-play.png" "$buttonRect")
echo "the click changed $changed pixels of the start button's place"
[ "$changed" -gt 20000 ] || fail "the click on the fullscreen start button did not start the stage"
xdotool keydown alt sleep 0.05 keydown Return sleep 0.2 keyup Return sleep 0.05 keyup alt
# The windowed client comes back: Wine's X window holds it with the 2-pixel client edge, as before F11 (Wine
# 8), or without it (Wine 10 leaves the edge out once the frame has changed).
window_size "$((cw + 4))x$((ch + 4))" "${cw}x${ch}" || fail "Alt+Enter did not give the window back"
echo "Alt+Enter gave the window back: $(xwininfo -id "$WID" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}') around the $cw x $ch client"

wine_close "$WID" "$game"
echo "exit status after the close request: $STATUS"
[ "$STATUS" = 0 ] || fail "exit status $STATUS"

# ---- on a display scaled to 150 % ----
# The window is made 1.5 times its 96-DPI size, so the game's picture is stretched to the display's own pixels
# instead of the system stretching (and blurring) the window's bitmap.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
wineserver -w
wine_spawn en_US.UTF-8 "$exe"
game=$WINE_PID
WID=$(xvfb_wait_window) || fail "no window appeared at 144 DPI"
read -r cx cy cw ch < <(client_rect)
echo "client at 144 DPI: $cw x $ch ($((100 * cw / 640)) % x $((100 * ch / 480)) % of 640 x 480)"
[ "$cw" -ge 900 ] && [ "$((100 * cw / 640))" -le 160 ] && [ "$((100 * ch / 480))" -ge 145 ] &&
  [ "$((100 * ch / 480))" -le 160 ] || fail "the client at 144 DPI is $cw x $ch, not about 960 x 720"
xvfb_shot root "$shots/title-144dpi.png" "${cw}x${ch}+${cx}+${cy}"
read -r buttonRect _ < <("$XTOOL" button "$cw" "$ch")
button=$(xvfb_not_colour "$shots/title-144dpi.png" "$buttonRect" '#FFFFFF')
echo "start button at 144 DPI: $button non-white pixels"
[ "$button" -gt $((10000 * 2)) ] || fail "the title does not fill the client at 144 DPI"
wine_close "$WID" "$game"
[ "$STATUS" = 0 ] || fail "exit status $STATUS at 144 DPI"
echo "the zip's executable runs from its own folder, at 96 and at 144 DPI"
