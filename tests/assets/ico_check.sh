#!/usr/bin/env bash
# ico_check.sh GEN-DIR -- the Windows build's icon file, read by another program (ImageMagick): it holds the
# desktop icon's 8 sizes, each with its alpha, pixel for pixel the PNG of that size.
set -euo pipefail
gen=$1
ico=$gen/quorvane.ico
sizes=$(identify -format '%w ' "$ico")
echo "quorvane.ico sizes: $sizes"
[ "$sizes" = "16 22 24 32 48 64 128 256 " ] || { echo "the icon file holds sizes '$sizes'"; exit 1; }
i=0
for size in $sizes; do
  n=$(compare -metric AE "$ico[$i]" "$gen/icon-$size.png" null: 2>&1 || true)
  [ "$n" = 0 ] || { echo "the ${size}px image differs from icon-$size.png in $n pixels"; exit 1; }
  # Transparent corners, so the icon is not a square on the taskbar.
  [ "$(convert "$ico[$i]" -format '%[fx:p{0,0}.a]' info:)" = 0 ] || { echo "the ${size}px image has no alpha"; exit 1; }
  i=$((i + 1))
done
echo "every size equals its PNG, alpha included"
