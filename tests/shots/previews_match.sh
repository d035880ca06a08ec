#!/usr/bin/env bash
# previews_match.sh BUILD OUT -- the pictures of docs/assets.md, made again from the build's generated assets,
# must equal the ones in docs/img pixel for pixel: a change to a generated picture shows up here, and the docs
# are remade with it (tools/asset-previews.sh BUILD).
set -euo pipefail
build=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
docs=$here/../../docs/img
rm -rf "$out"
mkdir -p "$out"
"$here/../../tools/asset-previews.sh" "$build" "$out" >/dev/null
failures=0
for made in "$out"/*.png; do
  name=$(basename "$made")
  if [ ! -f "$docs/$name" ]; then
    echo "FAIL: $name is made but docs/img has none"
    failures=$((failures + 1))
    continue
  fi
  # compare prints the number of differing pixels on stderr, and exits 1 when there are any.
  differ=$(compare -metric AE "$made" "$docs/$name" null: 2>&1) || true
  if [ "$differ" != 0 ]; then
    echo "FAIL: $name: $differ pixels differ from docs/img (remake with tools/asset-previews.sh)"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "every preview in docs/img matches the generated assets"
[ "$failures" -eq 0 ]
