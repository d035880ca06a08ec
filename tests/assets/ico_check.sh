#!/usr/bin/env bash
# ico_check.sh GEN-DIR XTOOL -- the Windows build's icon file, read by a reader of its own (qv_xtool's, apart
# from the generator's writer): it holds the desktop icon's 8 sizes, each with its alpha, pixel for pixel the
# PNG of that size.
set -euo pipefail
gen=$1
xtool=$2
ico=$gen/quorvane.ico
sizes=$("$xtool" shape "$ico" | tr '\n' ' ')
echo "quorvane.ico images: $sizes"
want=""
for size in 16 22 24 32 48 64 128 256; do want+="${size}x$size rgba "; done
[ "$sizes" = "$want" ] || { echo "the icon file does not hold the sizes $want"; exit 1; }
i=0
for size in 16 22 24 32 48 64 128 256; do
  n=$("$xtool" diff "$ico[$i]" "$gen/icon-$size.png")
  [ "$n" = 0 ] || { echo "the ${size}px image differs from icon-$size.png in $n pixels"; exit 1; }
  # Transparent corners, so the icon is not a square on the taskbar.
  case $("$xtool" pixel "$ico[$i]" 0 0) in \#??????00) ;; *) echo "the ${size}px image has no alpha"; exit 1 ;; esac
  i=$((i + 1))
done
echo "every size equals its PNG, alpha included"
