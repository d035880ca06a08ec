#!/usr/bin/env bash
# wine_prefix.sh create|stop PREFIX -- the one Wine prefix that all conformance programs of a test run share:
# made once (the wine_prefix fixture), stopped and removed at the end (wine_prefix_stop). Only this prefix's
# wineserver is ever stopped.
. "$(dirname "$0")/../wine/wine_lib.sh"
export WINEPREFIX="$2"
case "$1" in
  create)
    t0=$SECONDS
    rm -rf "$WINEPREFIX"
    mkdir -p "$(dirname "$WINEPREFIX")"
    LC_ALL=C.UTF-8 wine wineboot -i >/dev/null 2>&1
    # A virtual desktop: Wine then keeps window states (minimised, active) itself, as Windows does, instead of
    # waiting for a window manager, which the tests' display does not run.
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
    wineserver -w
    [ -f "$WINEPREFIX/system.reg" ] || { echo "wineboot made no prefix at $WINEPREFIX"; exit 1; }
    echo "wine prefix ready in $((SECONDS - t0)) s"
    ;;
  stop)
    [ -d "$WINEPREFIX" ] || exit 0
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    ;;
  *) echo "usage: $0 create|stop PREFIX" >&2; exit 2 ;;
esac
