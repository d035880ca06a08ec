#!/usr/bin/env bash
# previews_match.sh GEN OUT PREVIEWS XTOOL -- the pictures of docs/assets.md, made again by qv_previews (PREVIEWS)
# from the build's generated assets in GEN, must equal the ones in docs/img pixel for pixel (read by qv_xtool,
# XTOOL): a change to a generated picture shows up here, and the docs are remade with it
# (tools/asset-previews.sh BUILD).
set -euo pipefail
gen=$1
out=$2
previews=$3
xtool=$4
here=$(cd "$(dirname "$0")" && pwd)
docs=$here/../../docs/img
rm -rf "$out"
mkdir -p "$out"
"$previews" "$gen" "$out" >/dev/null
failures=0
for made in "$out"/*.png; do
  name=$(basename "$made")
  if [ ! -f "$docs/$name" ]; then
    echo "FAIL: $name is made but docs/img has none"
    failures=$((failures + 1))
    continue
  fi
  differ=$("$xtool" diff "$made" "$docs/$name" 2>&1) || true
  if [ "$differ" != 0 ]; then
    echo "FAIL: $name: ${differ} (pixels that differ from docs/img; remake with tools/asset-previews.sh)"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "every preview in docs/img matches the generated assets"
[ "$failures" -eq 0 ]
