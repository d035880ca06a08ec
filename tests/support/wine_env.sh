#!/usr/bin/env bash
# wine_env.sh -- a Wine prefix of a test run's own: sourced by the scripts that run Windows programs under Wine.
# Every call names the prefix; only that prefix's wineserver is ever stopped.

# wine_env PREFIX: the environment every Wine call of the run uses.
wine_env() {
  export WINEPREFIX="$1"
  export WINEARCH=win64
  export WINEDEBUG=-all
  # No Mono or Gecko: the tests need neither, and their installers would stall a fresh prefix.
  export WINEDLLOVERRIDES="mscoree,mshtml="
}

# wine_prefix_create PREFIX: a fresh prefix, made once per run; returns when its wineserver has finished.
wine_prefix_create() {
  wine_env "$1"
  rm -rf "$WINEPREFIX"
  mkdir -p "$(dirname "$WINEPREFIX")"
  wineboot -i >/dev/null 2>&1
  # A virtual desktop: Wine then keeps window states (minimised, active) itself, as Windows does, instead of
  # waiting for a window manager that a test display does not run.
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
  wineserver -w
  [ -f "$WINEPREFIX/system.reg" ]
}

# wine_prefix_stop PREFIX: stops that prefix's wineserver (and what still runs in it), then removes it.
wine_prefix_stop() {
  wine_env "$1"
  [ -d "$WINEPREFIX" ] || return 0
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}
