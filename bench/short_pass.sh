#!/usr/bin/env bash
# short_pass.sh -- the suite's pass over the figure table: each figure runs once and must print its row with a
# time. No target is judged (the machine is shared); scripts/bench measures them.
#   short_pass.sh QV_FIGURES            the headless figures
#   short_pass.sh --window QV_WINDOW    the real window's row, on a private Xvfb
set -euo pipefail
here=$(dirname "$0")
if [ "$1" = --window ]; then
  . "$here/../tests/xvfb/xvfb_lib.sh"
  xvfb_start
  out=$(SDL_AUDIODRIVER=dummy "$2")
  rows=("frames drawn per frame shown, real window")
else
  out=$("$1" --short)
  rows=("play frame (\`PlayDraw\`), 640 × 480 client" "play frame (\`PlayDraw\`), 1280 × 960 client"
        "\`TransparentBlt\` of a 32 × 32 sprite" "\`BitBlt\` 640 × 480 out of 3200 × 720"
        "\`StretchBlt\` 640 × 480 → 1280 × 960" "\`GetPixel\` on the 1-bit mask, per call"
        "\`InitPlay\`, first in a fresh process" "\`InitPlay\`, again" "\`PlayMain\` tick at rest"
        "\`PlayMain\` tick at speed 140" "\`PlayMain\` tick at speed 200")
fi
printf '%s\n' "$out"
missing=0
for row in "${rows[@]}"; do
  # The row, then a time or a count in its second column.
  if ! grep -F -- "| $row" <<<"$out" | grep -Eq '^\| [^|]+ \| [0-9.]+ (ns|µs|ms|drawn)'; then
    echo "no row with a figure for: $row"
    missing=1
  fi
done
exit "$missing"
