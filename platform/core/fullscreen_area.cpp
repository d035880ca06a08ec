// fullscreen_area.cpp -- the 4:3 area of a fullscreen window.
#include "fullscreen_area.h"

#include <cstdint>

namespace core {

AreaRect FullscreenArea(int width, int height) {
    AreaRect a;
    if (width <= 0 || height <= 0) return a;
    // 64-bit products: a screen side times 4 must not overflow on any size the system reports.
    if (int64_t{width} * 3 > int64_t{height} * 4) {
        a.height = height;  // wider than 4:3: bars left and right
        a.width = static_cast<int>(int64_t{height} * 4 / 3);
    } else {
        a.width = width;  // 4:3 or taller: bars above and below
        a.height = static_cast<int>(int64_t{width} * 3 / 4);
    }
    a.x = (width - a.width) / 2;
    a.y = (height - a.height) / 2;
    return a;
}

}  // namespace core
