#!/usr/bin/env bash
# clang_format_check.sh SOURCE_DIR -- fails naming every C/C++ file that differs from the tree's .clang-format.
# One formatter for every release: its versions lay out the same code differently, and Debian 12 and 13 both
# ship clang-format-19.
set -euo pipefail
formatter=clang-format-19
cd "$1"
if ! command -v "$formatter" >/dev/null; then
  echo "$formatter is not installed, so the tree's style is not checked (scripts/setup test installs it)"
  exit 1
fi
if git rev-parse --git-dir >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.c' | grep -v '^tests/data/')
else
  mapfile -t files < <(find assets bench platform src tests tools -name '*.cpp' -o -name '*.h' -o -name '*.c' |
                       grep -v '^tests/data/')
fi
bad=()
for f in "${files[@]}"; do
  "$formatter" --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if [ ${#bad[@]} -ne 0 ]; then
  printf "not in the tree's style ($formatter -i FILE mends it): %s\n" "${bad[@]}"
  exit 1
fi
echo "${#files[@]} files in the tree's style"
