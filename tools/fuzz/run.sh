#!/usr/bin/env bash
# run.sh -- runs one fuzz target on a scratch copy of its seed corpus, bounded in time (and optionally in
# executions); prints what it did, non-zero on a crash or, with a run count, on stopping short of it.
# Usage: tools/fuzz/run.sh BUILD_DIR TARGET SECONDS [RUNS [WORKERS]]
#   TARGET is one of targets.sh (the program fuzz_TARGET); RUNS stops after that many executions and WORKERS
#   runs that many fuzzing processes side by side (libFuzzer's fork mode) towards them.
# BUILD_DIR is configured with: CC=clang CXX=clang++ cmake -DQV_FUZZ=ON -DQV_TESTS=OFF -DQV_BENCH=OFF ...
# A crashing input is kept as BUILD_DIR/fuzz-artifacts/TARGET-crash-*; replay it with: fuzz_TARGET FILE
set -euo pipefail

if [ $# -lt 3 ] || [ $# -gt 5 ] || ! [[ $3 =~ ^[0-9]+$ && ${4:-0} =~ ^[0-9]+$ && ${5:-1} =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 BUILD_DIR TARGET SECONDS [RUNS [WORKERS]]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
target=$2
seconds=$3
runs=${4:-0}
workers=${5:-1}
here=$(cd "$(dirname "$0")" && pwd)
fuzzer="$build/tools/fuzz/fuzz_$target"
if [ ! -x "$fuzzer" ] || [ ! -d "$here/corpus/$target" ]; then
  echo "$fuzzer or its corpus not found; build it with: cmake --build $build --target fuzz_$target" >&2
  exit 2
fi

# Pictures need room; the text readers are explored best with short inputs.
case $target in
  bmp) options=(-max_len=1048576) ;;
  bmp_load) options=(-max_len=262144) ;;  # each input is loaded twice and read back pixel by pixel
  *) options=(-max_len=16384) ;;
esac
[ -f "$here/$target.dict" ] && options+=(-dict="$here/$target.dict")
[ "$runs" -gt 0 ] && options+=(-runs="$runs")
[ "$workers" -gt 1 ] && options+=(-fork="$workers")

# The fuzzer adds what it finds to its corpus; work on a copy so the committed seeds stay as they are.
work=$(mktemp -d)
log=$(mktemp)
# The target's own scratch files and those of libFuzzer's fork mode go in a folder removed with the rest,
# whatever state a worker stopped in.
scratch=$(mktemp -d)
trap 'rm -rf "$work" "$log" "$scratch"' EXIT
cp "$here/corpus/$target/"* "$work/"
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"

status=0
start=$(date +%s)
TMPDIR=$scratch "$fuzzer" "$work" "${options[@]}" \
  -max_total_time="$seconds" \
  -rss_limit_mb=2048 \
  -timeout=20 \
  -print_final_stats=1 \
  -artifact_prefix="$artifacts/$target-" >"$log" 2>&1 || status=$?
elapsed=$(( $(date +%s) - start ))

# One process reports its total at exit; in fork mode the last progress line carries the sum of all workers.
executed=$(sed -n 's/^stat::number_of_executed_units: *\([0-9]*\).*/\1/p' "$log" | tail -1)
[ -n "$executed" ] || executed=$(sed -n 's/^#\([0-9]*\)[: ].*/\1/p' "$log" | tail -1)
executed=${executed:-0}
if [ "$status" -ne 0 ]; then
  tail -n 60 "$log" >&2
  echo "fuzz_$target: FAILED (exit $status) after $executed executions in ${elapsed} s; reproducer in $artifacts/" >&2
elif [ "$runs" -gt 0 ] && [ "$executed" -lt "$runs" ]; then
  echo "fuzz_$target: stopped at $seconds s after $executed of $runs executions" >&2
  status=1
else
  echo "fuzz_$target: $executed executions in ${elapsed} s with $workers worker(s), no crash"
fi
exit "$status"
