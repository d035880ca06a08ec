#!/usr/bin/env bash
# wine_gtest.sh PREFIX PROGRAM.exe [gtest arguments] -- runs one Windows test program under Wine in the run's
# prefix, on a private Xvfb (the real windows need a display), and exits with the program's status.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/wine_env.sh"
. "$here/../xvfb/xvfb_lib.sh"
wine_env "$1"
program="$2"
shift 2
[ -f "$WINEPREFIX/system.reg" ] || { echo "no Wine prefix at $WINEPREFIX (the wine_prefix test makes it)" >&2; exit 1; }
xvfb_start
wine "$program" --gtest_brief=1 "$@" 2> >(grep -v -e 'wine32 is missing' -e 'multiarch needs' -e 'dpkg --add-arch' \
  -e 'apt-get install wine32' >&2)
