#!/usr/bin/env bash
# route_lib.sh -- what the Wine runs that play stage 1 in real time share, sourced by game_run.sh and pad_run.sh:
# the route's ticks, the clear window its touch must fall in, and the clock they are timed and checked by.
# Needs flag (checks.sh) and out (its work folder).

# The route in its own ticks (tests/support/stage1_route.h), 1 being its first: Right held from tick 1 to
# kRightUntil, Up held for kJumpHold ticks from each jump on; the goal is touched kRoute ticks after it starts.
kJumps=(35 208 266 301)
kJumpHold=16
kRoute=399
kRightUntil=$((kRoute + 20))

# The goal must be touched well inside the clear window (ticks 600 to 659, the clock 00:10.000 to 00:10.983):
# the tick is read from the clock, which stops at the touch, in the text the game drew (expect_clear_tick).
kClearEarliest=612
kClearLatest=647

# until_ms MS: sleeps until MS milliseconds after T0 (milliseconds since the epoch).
T0=0
until_ms() {
  local now
  now=$(($(date +%s%N) / 1000000 - T0))
  [ "$now" -lt "$1" ] && sleep "$(printf '%d.%03d' $((($1 - now) / 1000)) $((($1 - now) % 1000)))"
  return 0
}

# expect_clear_tick NAME REPORT: the game's clock, as the layer's text report REPORT (QV_TEXT_REPORT) has it
# drawn, stopped with the goal touched inside the window, and stayed so for a second while the game drew on.
expect_clear_tick() {
  local tick reading held
  # ClockOf: the thousandths are (tick % 60) * 100 / 6, so the tick in its second is the least one with them.
  read -r tick reading held < <(awk '
    NF == 4 && $4 ~ /^[0-9][0-9]:[0-9][0-9][.][0-9][0-9][0-9]$/ { at = $1; reading = $4 }
    { last = $1 }
    END {
      if (reading == "") { print "unreadable: no clock was drawn"; exit }
      split(reading, f, /[:.]/)
      print f[1] * 3600 + f[2] * 60 + int((f[3] * 6 + 99) / 100), reading, last - at
    }' "$2")
  if [ "$tick" = unreadable: ]; then
    flag "$1: the clock could not be read: $reading $held"
    return 0
  fi
  echo "  the goal was touched at tick $tick: the clock stopped at $reading (and stayed for $held ms)"
  [ "$held" -ge 1000 ] || flag "$1: the clock did not stop: $reading for $held ms"
  [ "$tick" -ge "$kClearEarliest" ] && [ "$tick" -le "$kClearLatest" ] ||
    flag "$1: the goal was touched at tick $tick ($reading), outside $kClearEarliest to $kClearLatest"
}
