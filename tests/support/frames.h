// frames.h -- reading the headless backend's frames as GDI colours.
#pragma once

#include <windows.h>

#include <cstdint>

#include "headless.h"

namespace qvtest {

// Frame pixels are 0x00RRGGBB; GDI colours are 0x00BBGGRR.
inline COLORREF FrameColour(const HeadlessFrame& f, int x, int y) {
    const uint32_t p = f.At(x, y);
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

// Pixels of a rectangle (inclusive left/top, exclusive right/bottom) that differ from `background`.
inline int CountOther(const HeadlessFrame& f, int left, int top, int right, int bottom, COLORREF background) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (FrameColour(f, x, y) != background) ++n;
    return n;
}

}  // namespace qvtest
