// picture_area.h -- where the 640 x 480 picture sits on a client of any size, by the player's choice of scale
// (--scale): over the whole client, the largest 4:3 rectangle, or the largest whole multiple. Both platforms hand
// the program this area as its client, so its stretch and its mouse rule follow it; the rest shows black bars.
#pragma once

namespace core {

enum class Scale {
    Default,  // no --scale: stretch in a window, aspect in fullscreen
    Stretch,  // the whole client
    Aspect,   // the largest 4:3 rectangle, centred
    Integer   // the largest whole multiple of 640 x 480, centred; aspect on a client smaller than 640 x 480
};

struct AreaRect {
    int x = 0;  // offset from the client's top-left corner
    int y = 0;
    int width = 0;
    int height = 0;
};

// The scale in effect: the player's, or for Default the one the window or fullscreen has by itself.
Scale ScaleInEffect(Scale chosen, bool fullscreen);

// The picture's area on a width x height client under a scale in effect (Default reads as Stretch). Sides are
// whole pixels, rounded down, and the area is centred (an odd pixel of bar goes right and below); it is never
// larger than the client, and 0 x 0 for an empty one.
AreaRect PictureArea(Scale scale, int width, int height);

}  // namespace core
