#!/bin/sh
# asset-previews.sh -- makes the PNG previews shown in docs/assets.md from a build's generated assets.
#
#   tools/asset-previews.sh <build folder> [<output folder>]
#
# The output folder is docs/img unless given. The previews are drawn by the project's own code (qv_previews,
# tests/shots/previews.cpp), so they come out the same on every system; the build must have the tests on
# (-DQV_TESTS=ON, as scripts/test configures it). The suite makes them again and compares them with docs/img.
set -eu

build=${1:?usage: tools/asset-previews.sh <build folder> [<output folder>]}
out=${2:-"$(cd "$(dirname "$0")/.." && pwd)/docs/img"}
cmake --build "$build" --target qv_assets qv_previews >/dev/null
mkdir -p "$out"
"$build/tests/shots/qv_previews" "$build/assets/gen" "$out"
