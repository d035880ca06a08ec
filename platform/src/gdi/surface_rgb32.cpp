// surface_rgb32.cpp -- the 32-bit colour pixel format.
#include "surface.h"

#include <algorithm>

namespace gdi {

void Rgb32FillSpan(Surface& s, int x, int y, int n, uint32_t rgb) {
    uint32_t* row = Rgb32Row(s, y) + x;
    std::fill(row, row + n, rgb);
}

}  // namespace gdi
