#!/usr/bin/env bash
# run-bmp.sh -- runs fuzz_bmp for a bounded time on a scratch copy of the seed corpus; non-zero on a crash.
# Usage: tools/fuzz/run-bmp.sh BUILD_DIR SECONDS
# BUILD_DIR is configured with: CC=clang CXX=clang++ cmake -DQV_FUZZ=ON -DQV_TESTS=OFF -DQV_BENCH=OFF ...
# A crashing input is kept as BUILD_DIR/fuzz-artifacts/bmp-crash-*; replay it with: fuzz_bmp FILE
set -euo pipefail

if [ $# -ne 2 ] || ! [[ $2 =~ ^[0-9]+$ ]]; then
  echo "usage: $0 BUILD_DIR SECONDS" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
seconds=$2
fuzzer="$build/tools/fuzz/fuzz_bmp"
if [ ! -x "$fuzzer" ]; then
  echo "$fuzzer not found; build it with: cmake --build $build --target fuzz_bmp" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)

# The fuzzer adds what it finds to its corpus; work on a copy so the committed seeds stay as they are.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/corpus/bmp/"* "$work/"
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"

status=0
"$fuzzer" "$work" \
  -max_total_time="$seconds" \
  -rss_limit_mb=2048 \
  -max_len=1048576 \
  -timeout=20 \
  -print_final_stats=1 \
  -artifact_prefix="$artifacts/bmp-" || status=$?

if [ "$status" -ne 0 ]; then
  echo "fuzz_bmp failed (exit $status); reproducer in $artifacts/" >&2
fi
exit "$status"
