#!/bin/sh
# asset-previews.sh -- makes the PNG previews shown in docs/assets.md from a build's generated assets.
#
#   tools/asset-previews.sh <build folder> [<output folder>]
#
# The output folder is docs/img unless given (the suite writes them elsewhere and compares them with docs/img).
# Needs ImageMagick's `convert`. The build must have run the asset generator (any target that links the game,
# or `cmake --build <build folder> --target qv_assets`).
set -eu

build=${1:?usage: tools/asset-previews.sh <build folder> [<output folder>]}
gen="$build/assets/gen"
out=${2:-"$(cd "$(dirname "$0")/.." && pwd)/docs/img"}
[ -f "$gen/assets.stamp" ] || { echo "no generated assets in $gen" >&2; exit 1; }
mkdir -p "$out"

# Pixel pictures are enlarged without smoothing so single pixels stay visible; -strip keeps the files stable.

convert "$gen/titlebg.bmp" -strip "$out/titlebg.png"
convert "$gen/start.bmp" -strip "$out/start.png"
convert "$gen/resultbg.bmp" -resize 50% -strip "$out/resultbg.png"
convert "$gen/player.bmp" -crop 256x160+0+0 +repage -scale 200% -strip "$out/player.png"
convert "$gen/goal1.bmp" -scale 400% -strip "$out/goal1.png"
convert "$gen/goal.bmp" -scale 200% -strip "$out/goal.png"
convert "$gen/test.bmp" -scale 600% -strip "$out/cursor.png"
# The flame's four frames side by side.
convert "$gen/titleflame.bmp" -crop 110x150 +repage +append -strip "$out/titleflame.png"
# The title screen as the game shows it: background, first flame frame and the start button, keyed.
convert "$gen/titleflame.bmp" -crop 110x150+0+0 +repage -transparent '#FF00FF' "$out/.flame0.png"
convert "$gen/titlebg.bmp" "$out/.flame0.png" -geometry +110+320 -composite \
        "$gen/start.bmp" -geometry +300+300 -composite \
        -fill none -stroke red -draw "rectangle 300,300 495,394" -strip "$out/title-screen.png"
rm -f "$out/.flame0.png"
# The stage at half size, and its collision picture with the lines thickened so they survive the shrinking.
convert "$gen/stage1.bmp" -resize 50% -strip "$out/stage1.png"
convert "$gen/stage1c.bmp" -morphology Erode Disk:1.5 -resize 50% -colors 16 -strip "$out/stage1c.png"
# Stage details at full size: where the runner starts, the street, an obstacle, the goal and the tunnel.
convert "$gen/stage1.bmp" -crop 640x480+0+0 +repage -strip "$out/stage1-building.png"
convert "$gen/stage1.bmp" -crop 640x480+2560+240 +repage -strip "$out/stage1-goal.png"
convert "$gen/stage1.bmp" -crop 360x90+2100+590 +repage -scale 200% -strip "$out/stage1-obstacles.png"
echo "previews written to $out"
