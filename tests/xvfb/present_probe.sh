#!/usr/bin/env bash
# present_probe.sh -- runs the frame hand-over probe on a private Xvfb.
set -euo pipefail
. "$(dirname "$0")/xvfb_lib.sh"
xvfb_start
SDL_AUDIODRIVER=dummy "$1"
