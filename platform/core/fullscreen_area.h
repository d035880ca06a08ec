// fullscreen_area.h -- where a 4:3 picture sits on a screen of any shape: centred, as large as fits.
#pragma once

namespace core {

struct AreaRect {
    int x = 0;  // offset from the screen's top-left corner
    int y = 0;
    int width = 0;
    int height = 0;
};

// The largest 4:3 rectangle on a width x height screen, centred; the rest is left for black bars. Sides are
// whole pixels, rounded down, so the area is never larger than the screen; 0 x 0 for an empty screen.
AreaRect FullscreenArea(int width, int height);

}  // namespace core
