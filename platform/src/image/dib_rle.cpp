// dib_rle.cpp -- BI_RLE8 and BI_RLE4 streams: runs, absolute runs, deltas, end of line and of bitmap.
#include "dib_internal.h"

#include <algorithm>

namespace dib {
namespace {

// Index k of a run: RLE8 repeats one byte; RLE4 alternates the high and the low nibble.
unsigned RunIndex(bool rle8, unsigned value, unsigned k) { return rle8 ? value : (k & 1 ? value & 15 : value >> 4); }

}  // namespace

// Pixels a run writes past the right edge are dropped, as are moves past the top; pixels never
// written keep the caller's black. The stream must end with end-of-bitmap or finish the last row.
bool DecodeRle(const Layout& l, uint32_t* pixels) {
    const bool rle8 = l.encoding == Encoding::Rle8;
    const uint8_t* p = l.bits;
    const uint8_t* const end = l.bits + l.bitsSize;
    const uint64_t width = static_cast<uint64_t>(l.width);
    const uint64_t height = static_cast<uint64_t>(l.height);
    uint64_t x = 0;
    uint64_t y = 0;  // rows counted from the bottom, as stored
    while (y < height) {
        if (end - p < 2) return false;
        const unsigned count = p[0];
        const unsigned value = p[1];
        p += 2;
        uint32_t* row = pixels + (height - 1 - y) * width;
        // Pixels of this run (or absolute run) that land inside the row.
        const uint64_t length = count != 0 ? count : value;
        const unsigned visible = x < width ? static_cast<unsigned>(std::min(length, width - x)) : 0;
        if (count != 0) {
            for (unsigned k = 0; k < visible; ++k) row[x + k] = l.palette[RunIndex(rle8, value, k)];
            x += count;
            continue;
        }
        switch (value) {
            case 0:  // end of line
                x = 0;
                ++y;
                break;
            case 1:  // end of bitmap
                return true;
            case 2:  // delta: right and up
                if (end - p < 2) return false;
                x += p[0];
                y += p[1];
                p += 2;
                break;
            default: {  // absolute run of `value` pixels, padded to a 16-bit boundary
                const size_t bytes = rle8 ? value : (value + 1) / 2;
                if (static_cast<size_t>(end - p) < bytes) return false;
                for (unsigned k = 0; k < visible; ++k) {
                    const unsigned index = rle8 ? p[k] : (k & 1 ? p[k / 2] & 15 : p[k / 2] >> 4);
                    row[x + k] = l.palette[index];
                }
                p += bytes;
                if ((bytes & 1) && p < end) ++p;
                x += value;
                break;
            }
        }
    }
    return true;
}

}  // namespace dib
