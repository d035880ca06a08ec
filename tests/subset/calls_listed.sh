#!/usr/bin/env bash
# calls_listed.sh ROOT -- the layer's Win32 headers declare exactly the calls that docs/win32-*.md list: a call
# added without its contract line, or a line left for a call that is gone, fails here, naming it.
set -euo pipefail
root=$1
# WinMain is declared for the program to define; the layer calls it, it is not one of the layer's calls.
declared=$(grep -ohE 'WINAPI [A-Za-z_][A-Za-z_0-9]*\(' "$root"/platform/include/win32/*.h | sed 's/WINAPI //; s/($//' |
  grep -vx WinMain | sort -u)
rows=$(grep -h '^| `' "$root"/docs/win32-*.md)
# The first cell of each table row names the calls it describes; constants (all capitals) are not calls.
listed=$(echo "$rows" | awk -F'|' '{print $2}' | grep -oE '`[A-Za-z_][A-Za-z_0-9]*`' | tr -d '`' |
  grep -vE '^[A-Z_0-9]+$' | sort -u)
status=0
for call in $declared; do
  # Listed in its own row, or named in the contract of the call it serves.
  if ! grep -qE "\`$call(\(\))?\`" <<<"$rows"; then
    echo "declared but not listed in docs/win32-*.md: $call"
    status=1
  fi
done
for call in $(comm -13 <(echo "$declared") <(echo "$listed")); do
  echo "listed in docs/win32-*.md but not declared: $call"
  status=1
done
[ "$status" -eq 0 ] && echo "$(echo "$declared" | wc -l) calls, each declared and listed"
exit "$status"
