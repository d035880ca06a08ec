#!/usr/bin/env bash
# install_check.sh BUILD WORK XTOOL -- cmake --install of a build into a scratch prefix, its files checked and
# the installed game started from its desktop entry; qv_xtool (XTOOL) reads the icons and the screenshot.
set -euo pipefail
build=$1
work=$(realpath -m "$2")
xtool=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
"$here/check_files.sh" "" "$work/prefix" "$xtool"
"$here/run_installed.sh" "" "$work/prefix"/share/applications/*.desktop "$work/shots" "$xtool"
