// bmp.h -- writes the game's picture formats: 24-bit, and 4- or 8-bit with a colour table, rows bottom-up.
#pragma once

#include "canvas.h"

#include <string>
#include <vector>

namespace qvart {

struct IndexedFormat {
    int bitsPerPixel = 8;           // 4 or 8
    std::vector<Colour> palette;    // the colour table as written (its size is the table's size)
    int pixelsPerMetre = 0;         // both axes
    bool writeColoursUsed = false;  // biClrUsed = palette size (otherwise 0, meaning "all")
};

// The whole file, BITMAPFILEHEADER first. Aborts with a message on a size or colour it cannot store.
std::vector<uint8_t> EncodeBmp24(const Canvas& c);
// Every pixel must be one of the palette's colours (the first match is used).
std::vector<uint8_t> EncodeBmpIndexed(const Canvas& c, const IndexedFormat& format);

void WriteFileOrDie(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace qvart
