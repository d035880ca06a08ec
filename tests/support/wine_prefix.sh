#!/usr/bin/env bash
# wine_prefix.sh create|stop PREFIX -- the one Wine prefix that all conformance programs of a test run share:
# made once (the wine_prefix fixture), stopped and removed at the end (wine_prefix_stop). Only this prefix's
# wineserver is ever stopped.
. "$(dirname "$0")/../wine/wine_lib.sh"
export WINEPREFIX="$2"
case "$1" in
  create)
    wine_make_prefix
    # A virtual desktop: Wine then keeps window states (minimised, active) itself, as Windows does, instead of
    # waiting for a window manager, which the tests' display does not run.
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
    wineserver -w
    ;;
  stop)
    [ -d "$WINEPREFIX" ] || exit 0
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    ;;
  *) echo "usage: $0 create|stop PREFIX" >&2; exit 2 ;;
esac
