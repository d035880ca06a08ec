#!/usr/bin/env bash
# wine_gtest.sh PREFIX PROGRAM.exe [GoogleTest arguments] -- runs one Windows test program under Wine in the
# run's shared prefix (wine_prefix.sh), on a private Xvfb, and exits with the program's status.
. "$(dirname "$0")/../wine/wine_lib.sh"
export WINEPREFIX="$1"
program="$2"
shift 2
[ -f "$WINEPREFIX/system.reg" ] || { echo "no Wine prefix at $WINEPREFIX (the wine_prefix test makes it)"; exit 1; }
xvfb_start
# Wine's loader notes a missing 32-bit half, and its desktop loses the display when Xvfb stops: neither is ours.
wine_run C.UTF-8 "$program" --gtest_brief=1 "$@" 2> >(grep -v -e 'wine32 is missing' -e 'multiarch needs' \
  -e 'dpkg --add-arch' -e 'apt-get install wine32' -e 'X connection to' >&2)
