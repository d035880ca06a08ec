// collision_picture.h -- the stage's collision picture as the game loads it, and its solid pixels by column.
#pragma once

#include "asset_access.h"
#include "resource.h"

namespace assetcheck {

// Decoded once; empty when it does not decode.
inline const DecodedImage& Collision() {
    static const DecodedImage picture = [] {
        DecodedImage p;
        if (!Decode(IDB_STAGE1C, &p)) p = DecodedImage();
        return p;
    }();
    return picture;
}

// Anything but white is solid.
inline bool Solid(int x, int y) { return At(Collision(), x, y) != 0xFFFFFF; }

// The first solid row of a column, or -1.
inline int Top(int x) {
    for (int y = 0; y < Collision().height; ++y)
        if (Solid(x, y)) return y;
    return -1;
}

// Solid over all of y0..y1.
inline bool SolidRun(int x, int y0, int y1) {
    for (int y = y0; y <= y1; ++y)
        if (!Solid(x, y)) return false;
    return true;
}

}  // namespace assetcheck
