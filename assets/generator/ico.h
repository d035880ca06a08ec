// ico.h -- a Windows icon file (.ico) holding one 32-bit image per size, for the Windows build's icon resource.
#pragma once

#include <cstdint>
#include <vector>

namespace qvart {

struct IconImage {
    int size = 0;                  // width and height, 1 to 256
    std::vector<uint32_t> pixels;  // size x size, 0xAARRGGBB, top row first
};

// The whole file. Each image is a DIB with alpha (readable by every Windows, not only those that take PNG in
// icons), its AND mask set where a pixel is fully transparent for the systems that ignore alpha. Aborts with a
// message on a bad size.
std::vector<uint8_t> EncodeIco(const std::vector<IconImage>& images);

}  // namespace qvart
