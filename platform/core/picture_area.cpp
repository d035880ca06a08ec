// picture_area.cpp -- the picture's area under each scale.
#include "picture_area.h"

#include <algorithm>
#include <cstdint>

namespace core {

namespace {

constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 480;

AreaRect Centred(int width, int height, int areaWidth, int areaHeight) {
    return AreaRect{(width - areaWidth) / 2, (height - areaHeight) / 2, areaWidth, areaHeight};
}

AreaRect AspectArea(int width, int height) {
    // 64-bit products: a screen side times 4 must not overflow on any size the system reports.
    if (int64_t{width} * 3 > int64_t{height} * 4) {
        return Centred(width, height, static_cast<int>(int64_t{height} * 4 / 3), height);  // bars left and right
    }
    return Centred(width, height, width, static_cast<int>(int64_t{width} * 3 / 4));  // bars above and below
}

}  // namespace

Scale ScaleInEffect(Scale chosen, bool fullscreen) {
    if (chosen != Scale::Default) return chosen;
    return fullscreen ? Scale::Aspect : Scale::Stretch;
}

AreaRect PictureArea(Scale scale, int width, int height) {
    if (width <= 0 || height <= 0) return AreaRect{};
    switch (scale) {
        case Scale::Default:
        case Scale::Stretch: return AreaRect{0, 0, width, height};
        case Scale::Aspect: return AspectArea(width, height);
        case Scale::Integer: break;
    }
    const int factor = std::min(width / kPictureWidth, height / kPictureHeight);
    // Below one whole picture there is no multiple to keep: the shape is kept instead.
    if (factor < 1) return AspectArea(width, height);
    return Centred(width, height, kPictureWidth * factor, kPictureHeight * factor);
}

}  // namespace core
