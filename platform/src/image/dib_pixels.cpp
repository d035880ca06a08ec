// dib_pixels.cpp -- uncompressed DIB rows: colour-table depths, 24-bit, and 16/32-bit bit fields.
#include "dib_internal.h"

#include <cstring>

namespace dib {
namespace {

// Scales a channel value of 0..max to 0..255, rounding to nearest.
uint8_t Widen(uint32_t value, uint32_t max) { return static_cast<uint8_t>((uint64_t(value) * 255 + max / 2) / max); }

uint32_t Extract(uint32_t pixel, const Channel& c) { return Widen((pixel & c.mask) >> c.shift, c.max); }

void DecodeIndexedRow(const Layout& l, const uint8_t* src, uint32_t* dst) {
    const int bpp = l.bitsPerPixel;
    if (bpp == 8) {
        for (int x = 0; x < l.width; ++x) dst[x] = l.palette[src[x]];
        return;
    }
    const unsigned indexMask = (1u << bpp) - 1;
    for (int x = 0; x < l.width; ++x) {
        const size_t bit = size_t(x) * bpp;
        const int shift = 8 - bpp - static_cast<int>(bit % 8);  // leftmost pixel in the high bits
        dst[x] = l.palette[(src[bit / 8] >> shift) & indexMask];
    }
}

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the 24-bit rows are read as little-endian words");

void DecodeRgb24Row(const Layout& l, const uint8_t* src, uint32_t* dst) {
    // Blue, green, red in memory: a little-endian load of four bytes holds the pixel in its low three. The last
    // pixel of a row is read byte by byte, as its fourth byte may lie past the data.
    const int n = l.width;
    for (int x = 0; x + 1 < n; ++x) {
        uint32_t p;
        std::memcpy(&p, src + 3 * size_t(x), 4);
        dst[x] = p & 0xFFFFFFu;
    }
    if (n > 0) {
        const uint8_t* last = src + 3 * size_t(n - 1);
        dst[n - 1] = uint32_t(last[2]) << 16 | uint32_t(last[1]) << 8 | last[0];
    }
}

void DecodeBitfieldRow(const Layout& l, const uint8_t* src, uint32_t* dst) {
    const bool wide = l.bitsPerPixel == 32;
    for (int x = 0; x < l.width; ++x) {
        uint32_t p;
        if (wide) {
            p = uint32_t(src[0]) | uint32_t(src[1]) << 8 | uint32_t(src[2]) << 16 | uint32_t(src[3]) << 24;
            src += 4;
        } else {
            p = uint32_t(src[0]) | uint32_t(src[1]) << 8;
            src += 2;
        }
        dst[x] = uint32_t(Extract(p, l.red)) << 16 | uint32_t(Extract(p, l.green)) << 8 | Extract(p, l.blue);
    }
}

}  // namespace

uint64_t UncompressedBytes(const Layout& l) {
    // Rows are padded to 4 bytes. Sides are at most 32768 and depth at most 32, so this cannot overflow.
    return (uint64_t(l.width) * l.bitsPerPixel + 31) / 32 * 4 * uint64_t(l.height);
}

bool DecodeUncompressed(const Layout& l, uint32_t* pixels) {
    const uint64_t rowBytes = (uint64_t(l.width) * l.bitsPerPixel + 31) / 32 * 4;
    if (UncompressedBytes(l) > l.bitsSize) return false;
    for (int row = 0; row < l.height; ++row) {
        const uint8_t* src = l.bits + row * rowBytes;
        uint32_t* dst = pixels + size_t(l.topDown ? row : l.height - 1 - row) * l.width;
        switch (l.encoding) {
            case Encoding::Indexed: DecodeIndexedRow(l, src, dst); break;
            case Encoding::Rgb24: DecodeRgb24Row(l, src, dst); break;
            case Encoding::Bitfields: DecodeBitfieldRow(l, src, dst); break;
            case Encoding::Rle8:
            case Encoding::Rle4: return false;
        }
    }
    return true;
}

}  // namespace dib
