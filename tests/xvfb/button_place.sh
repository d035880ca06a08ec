#!/usr/bin/env bash
# button_place.sh XTOOL TITLE-SHOT -- qv_xtool's start button is where the game draws it: on the game's own shot of
# the title, the button's red outline runs through the four corners qv_xtool names, with the white background
# just outside them, and the middle it names for a click lies inside; the same for a stretched picture's scaling.
set -euo pipefail
xtool=$1
shot=$2
. "$(dirname "$0")/../lib/checks.sh"
read -r rect mx my < <("$xtool" button)
IFS=x+ read -r w h x y <<<"$rect"
echo "the start button: $rect, clicked at $mx, $my"
for corner in "$x $y -1 -1" "$((x + w - 1)) $y 1 -1" "$x $((y + h - 1)) -1 1" "$((x + w - 1)) $((y + h - 1)) 1 1"; do
  read -r cx cy dx dy <<<"$corner"
  [ "$("$xtool" pixel "$shot" "$cx" "$cy")" = "#FF0000" ] || flag "no outline at the corner $cx, $cy"
  [ "$("$xtool" pixel "$shot" $((cx + dx)) $((cy + dy)))" = "#FFFFFF" ] || flag "the outline goes on past $cx, $cy"
done
[ "$mx" -gt "$x" ] && [ "$mx" -lt $((x + w - 1)) ] && [ "$my" -gt "$y" ] && [ "$my" -lt $((y + h - 1)) ] ||
  flag "the middle $mx, $my is not inside the button"
# Twice the size, from (10, 20): every figure doubled and moved.
[ "$("$xtool" button 1280 960 10 20)" = "$((2 * w))x$((2 * h))+$((10 + 2 * x))+$((20 + 2 * y)) $((10 + 2 * mx)) $((20 + 2 * my))" ] ||
  flag "a stretched picture's button is $("$xtool" button 1280 960 10 20)"
checks_end
