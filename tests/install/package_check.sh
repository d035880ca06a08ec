#!/usr/bin/env bash
# package_check.sh DEB WORK XTOOL -- the Debian package: its entries are root's with Debian's modes, lintian
# finds nothing, the dependencies are the libraries and the Korean font, and the game unpacked into a scratch
# root starts from its desktop entry; qv_xtool (XTOOL) reads the icons and the screenshot.
set -euo pipefail
deb=$1
work=$(realpath -m "$2")
xtool=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../lib/checks.sh"
rm -rf "$work"
mkdir -p "$work"
# Folders 0755, files 0644 and the executable 0755, all root's, whatever the umask the package was built under
# (scripts/test builds it under 0002).
bad=$(dpkg-deb -c "$deb" | awk '{
  want = $6 ~ /\/$/ ? "drwxr-xr-x" : $6 ~ /^\.\/usr\/games\// ? "-rwxr-xr-x" : "-rw-r--r--"
  if ($1 != want || $2 != "root/root") print "  " $1, $2, $6
}')
[ -z "$bad" ] || fail "entries of the package without the owner and mode Debian gives them:"$'\n'"$bad"
# As root (a container, CI) lintian's warning about it says nothing about the package. Its scratch files go in
# the work folder: it leaves some of them behind.
allow_root=()
[ "$(id -u)" -eq 0 ] && allow_root=(--allow-root)
mkdir -p "$work/tmp"
TMPDIR=$work/tmp lintian "${allow_root[@]}" --fail-on error,warning --info "$deb"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for p in libsdl2-2.0-0 libfreetype6 libfontconfig1 libc6; do
  grep -q "\b$p\b" <<<"$depends" || fail "the package does not depend on $p"
done
# And on, or recommending, the packages besides libraries that scripts/setup's play set installs.
recommends=$(dpkg-deb -f "$deb" Recommends)
while read -r relation packages; do
  case $relation in
    Depends:) have=$depends ;;
    Recommends:) have=$recommends ;;
    *) continue ;;
  esac
  grep -qF -- "$packages" <<<"$have" || fail "the package's $relation lacks $packages: $have"
done <"$here/../../dist/runtime-packages"
dpkg -x "$deb" "$work/root"
"$here/check_files.sh" "$work/root" /usr "$xtool"
"$here/run_installed.sh" "$work/root" "$work/root"/usr/share/applications/*.desktop "$work/shots" "$xtool"
