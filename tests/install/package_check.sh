#!/usr/bin/env bash
# package_check.sh DEB WORK XTOOL -- the Debian package: lintian finds nothing, the dependencies are the
# libraries and the Korean font, and the game unpacked into a scratch root starts from its desktop entry;
# qv_xtool (XTOOL) reads the icons and the screenshot.
set -euo pipefail
deb=$1
work=$(realpath -m "$2")
xtool=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
# As root (a container, CI) lintian's warning about it says nothing about the package. Its scratch files go in
# the work folder: it leaves some of them behind.
allow_root=()
[ "$(id -u)" -eq 0 ] && allow_root=(--allow-root)
mkdir -p "$work/tmp"
TMPDIR=$work/tmp lintian "${allow_root[@]}" --fail-on error,warning --info "$deb"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for p in fonts-nanum libsdl2-2.0-0 libfreetype6 libfontconfig1 libc6; do
  grep -q "\b$p\b" <<<"$depends" || { echo "the package does not depend on $p"; exit 1; }
done
dpkg -x "$deb" "$work/root"
"$here/check_files.sh" "$work/root" /usr "$xtool"
"$here/run_installed.sh" "$work/root" "$work/root"/usr/share/applications/*.desktop "$work/shots" "$xtool"
