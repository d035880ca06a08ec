#!/usr/bin/env bash
# replay_run.sh NATIVE WINEXE XTOOL WORKDIR -- recordings across the two builds under Wine: the kept clear of the
# tests replays without a window with the Linux build's lines; a session recorded in the Windows build's real
# window (keys held as a player holds them, clicks, Escape, the close box) replays without a window under Wine
# and on Linux, printing the lines the live run printed; a damaged recording gets status 2 and the Linux build's
# words. A Korean file name, outside the ANSI code page of the US English locale, is recorded and replayed.
set -euo pipefail
native=$(realpath "$1")
exe=$2
xtool=$(realpath "$3")
XTOOL=$xtool
work=$(realpath -m "$4")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_lib.sh"
rm -rf "$work"
mkdir -p "$work"
wine_start "$work" 1024x768
cp "$exe" "$work/quorvane.exe"
cp "$here/../data/recordings/clear.qvrec" "$work/clear.qvrec"
cd "$work"

# ---- the kept clear, without a window: the same line in both builds ----
"$native" --replay clear.qvrec --no-window >native-clear.txt
status=0
wine_run en_US.UTF-8 quorvane.exe --replay clear.qvrec --no-window >wine-clear.txt 2>wine-clear.err || status=$?
tr -d '\r' <wine-clear.txt >wine-clear.lines
[ "$status" = 0 ] || { cat wine-clear.err; fail "the kept clear: status $status under Wine"; }
[ "$(cat native-clear.txt)" = "cleared 00:10.500" ] || fail "the kept clear on Linux: $(cat native-clear.txt)"
cmp -s native-clear.txt wine-clear.lines || { diff native-clear.txt wine-clear.lines; fail "the kept clear's lines differ"; }
echo "the kept clear, without a window: '$(cat wine-clear.lines)' in both builds"

# ---- a file name outside the ANSI code page (1252 in US English) ----
korean=$'\xea\xb8\xb0\xeb\xa1\x9d'  # "record" in Hangul, as UTF-8 bytes, which Wine keeps in the file's name
cp clear.qvrec "$korean.qvrec"
status=0
wine_run en_US.UTF-8 quorvane.exe --replay "$korean.qvrec" --no-window >wine-korean.txt 2>wine-korean.err || status=$?
[ "$status" = 0 ] || { cat wine-korean.err; fail "the kept clear under a Korean name: status $status under Wine"; }
[ "$(tr -d '\r' <wine-korean.txt)" = "cleared 00:10.500" ] ||
  fail "the kept clear under a Korean name replays as '$(tr -d '\r' <wine-korean.txt)'"
wine_spawn en_US.UTF-8 quorvane.exe --record "$korean-new.qvrec" >korean-live.txt 2>korean-live.err
game=$WINE_PID
wid=$(xvfb_wait_window) || fail "no window appeared for a Korean --record name"
wine_wait_shown "$wid"
wine_close "$wid" "$game"
[ "$STATUS" = 0 ] || { cat korean-live.err; fail "recording to a Korean name ended with status $STATUS"; }
"$native" --replay "$korean-new.qvrec" --no-window >korean-replay.txt 2>korean-replay.err ||
  { cat korean-replay.err; fail "the recording under a Korean name does not replay on Linux"; }
echo "a Korean file name in US English: replayed, and recorded to a file that replays"

# ---- a session in the Windows build's real window ----
read -r cw ch < <(wine_frame_client 660 523)
wine_spawn en_US.UTF-8 quorvane.exe --record session.qvrec >live.txt 2>live.err
game=$WINE_PID
wid=$(xvfb_wait_window) || fail "no window appeared"
wine_wait_shown "$wid"
xdotool windowfocus --sync "$wid"
read -r x y w h < <(wine_client "$wid" 2)
click_start() {  # the start button where the client shows it stretched
  xdotool mousemove $((x + 397 * w / 640)) $((y + 347 * h / 480)) click 1
  sleep 0.6
}
click_start
xdotool keydown Right
sleep 0.6
xvfb_press Up
sleep 0.5
xdotool keyup Right
sleep 0.3
xvfb_press Escape
sleep 0.6
click_start
xdotool keydown Right
sleep 1.0
xdotool keyup Right
wine_close "$wid" "$game"
[ "$STATUS" = 0 ] || { cat live.err; fail "the recording game ended with status $STATUS"; }
tr -d '\r' <live.txt >live.lines
echo "live, in a $w x $h client ($cw x $ch for the frame):"
sed 's/^/  /' live.lines
[ "$(wc -l <live.lines)" = 2 ] || fail "two runs, two lines, not $(wc -l <live.lines)"

wine_run en_US.UTF-8 quorvane.exe --replay session.qvrec --no-window >wine-replay.txt 2>wine-replay.err ||
  fail "the replay under Wine ended with status $?"
tr -d '\r' <wine-replay.txt >wine-replay.lines
cmp -s live.lines wine-replay.lines || { diff live.lines wine-replay.lines; fail "the Wine replay's lines differ"; }
"$native" --replay session.qvrec --no-window >native-replay.lines || fail "the Linux replay ended with status $?"
cmp -s live.lines native-replay.lines || { diff live.lines native-replay.lines; fail "the Linux replay's lines differ"; }
echo "replayed without a window under Wine and on Linux: the same lines"

# ---- damaged: status 2 and the same words ----
cp session.qvrec damaged.qvrec
printf '\377' | dd of=damaged.qvrec bs=1 seek=20 conv=notrunc status=none
ns=0 ws=0
"$native" --replay damaged.qvrec --no-window >native.out 2>native.err || ns=$?
wine_run en_US.UTF-8 quorvane.exe --replay damaged.qvrec --no-window >wine.out 2>wine.err || ws=$?
tr -d '\r' <wine.err >wine.err.lines
[ "$ns" = 2 ] && [ "$ws" = 2 ] || fail "a damaged recording: status $ns on Linux, $ws under Wine"
cmp -s native.err wine.err.lines || { diff native.err wine.err.lines; fail "the refusals differ"; }
[ -s wine.out ] && fail "a damaged recording printed lines under Wine"
echo "a damaged recording: status 2 in both builds, $(cat wine.err.lines)"
