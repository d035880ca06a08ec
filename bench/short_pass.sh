#!/usr/bin/env bash
# short_pass.sh BUILD [WEB_PAGE] -- scripts/bench as the README offers it, briefly, on the programs of BUILD: every
# headless figure once, the real window's row, a second for each CPU figure, and the browser build's rows on the
# page folder WEB_PAGE when given. Each row of the README's figure table
# must come out with a figure in it; no target is judged (the machine is shared).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(QV_BENCH_BIN=$1 QV_BENCH_WEB_PAGE=${2:-} QV_BENCH_SHORT=1 QV_CPU_SECONDS=1 "$root/scripts/bench")
printf '%s\n' "$out"
# The table's row names: its first column, below the head that starts "| figure |", up to the blank line after it.
mapfile -t rows < <(awk '/^\| figure \| time \|/ { table = 1; next } table && !/^\|/ { exit }
  table && !/^\|---/ { split($0, cell, " \\| "); sub(/^\| /, "", cell[1]); print cell[1] }' "$root/README.md")
[ ${#rows[@]} -gt 0 ] || { echo "no figure table found in README.md"; exit 1; }
missing=0
for row in "${rows[@]}"; do
  # The row, then a time or a count in its second column.
  if ! grep -F -- "| $row |" <<<"$out" | grep -Eq '^\| [^|]+ \| [0-9.]+ (ns|µs|ms|drawn|% of a core|MB)'; then
    echo "no row with a figure for: $row"
    missing=1
  fi
done
[ "$missing" -eq 0 ] || exit 1
echo "all ${#rows[@]} rows of the README's figure table printed with a figure"
