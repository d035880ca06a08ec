#!/usr/bin/env bash
# check_files.sh ROOT PREFIX XTOOL -- what an install under ROOT/PREFIX must hold: the executable, test.bmp in
# the data folder, a valid desktop entry and AppStream metainfo, and the icon at every hicolor size it names, of
# that size and with alpha (read by qv_xtool, XTOOL).
set -euo pipefail
base="$1$2"
. "$(dirname "${BASH_SOURCE[0]}")/../lib/checks.sh"
shopt -s nullglob
entries=("$base"/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] || fail "expected one desktop entry in $base/share/applications"
entry=${entries[0]}
id=$(basename "$entry" .desktop)
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
grep -qx "StartupWMClass=$id" "$entry" || fail "StartupWMClass= is not the entry's id $id, which the window carries"
# A Wayland desktop finds the window's icon through its app id, the entry's id: the entry's Icon= must name the
# icons installed below.
grep -qx "Icon=$id" "$entry" || fail "Icon= is not $id, the name of the installed icons"
# In a UTF-8 locale: in the POSIX one its check mark comes out as "?".
LC_ALL=C.UTF-8 appstreamcli validate --no-net --pedantic "$base/share/metainfo/$id.metainfo.xml" ||
  fail "appstreamcli rejects the metainfo"
grep -qx "Path=$2/share/quorvane" "$entry" || fail "Path= is not the data folder $2/share/quorvane"
grep -q "^Exec=$2/[a-z]*/quorvane" "$entry" || fail "Exec= does not name the installed executable"
# From the menu the game draws only the frames the display shows; the plain command keeps the default loop.
grep -qx "Exec=$2/[a-z]*/quorvane --low-power" "$entry" || fail "Exec= does not start the game with --low-power"
[ -f "$base/share/quorvane/test.bmp" ] || fail "no test.bmp in the data folder"
for size in 16 22 24 32 48 64 128 256; do
  icon="$base/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$icon" ] || fail "no ${size}px icon"
  shape=$("$3" shape "$icon") || fail "the ${size}px icon cannot be read"
  [ "$shape" = "${size}x${size} rgba" ] || fail "the ${size}px icon is $shape"
done
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$base/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo does not launch $id.desktop"
echo "install under $base: entry, metainfo, data folder and 8 icon sizes in place"
