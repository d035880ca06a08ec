#!/usr/bin/env bash
# present_probe.sh PROBE -- runs the frame hand-over probe on a private Xvfb, with each kind of renderer Xvfb has:
# Mesa's GL draws there in software, and so does SDL's own renderer, so both leave the frames to the window's
# framebuffer. (A GPU's renderer, and a display with no framebuffer, take the renderer: sdl2_events_test.)
set -euo pipefail
. "$(dirname "$0")/xvfb_lib.sh"
xvfb_start
SDL_AUDIODRIVER=dummy "$1" window-surface
SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software "$1" window-surface
