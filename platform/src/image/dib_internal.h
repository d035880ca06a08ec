// dib_internal.h -- the checked layout of one DIB, handed from the header reader to the pixel decoders.
#pragma once

#include <cstddef>
#include <cstdint>

namespace dib {

// Bounds that keep a header from asking for an unreasonable allocation.
constexpr int64_t kMaxSide = 32768;
constexpr int64_t kMaxPixels = int64_t(64) << 20;

enum class Encoding { Indexed, Rgb24, Bitfields, Rle8, Rle4 };

// One colour channel of a bit-field pixel: value = (pixel & mask) >> shift, in 0..max.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    uint32_t max = 0;
};

struct Layout {
    int width = 0;
    int height = 0;  // rows stored; always positive
    bool topDown = false;
    int bitsPerPixel = 0;
    Encoding encoding = Encoding::Indexed;
    Channel red, green, blue;
    // Indexed encodings look every possible index up here; entries past the stored table stay black.
    uint32_t palette[256] = {};
    int paletteCount = 0;           // entries read from the colour table
    const uint8_t* bits = nullptr;  // pixel data up to the end of the input
    size_t bitsSize = 0;
};

// Reads the headers and colour table of a whole file or of a packed DIB and checks every field the
// decoders rely on. Nothing is allocated.
bool ReadFileLayout(const uint8_t* data, size_t size, Layout* layout);
bool ReadPackedLayout(const uint8_t* data, size_t size, Layout* layout);

// Bytes the rows of an uncompressed layout occupy, padding included.
uint64_t UncompressedBytes(const Layout& layout);

// Fill pixels (width * height, top row first, pre-set to black). False when the data ends early.
bool DecodeUncompressed(const Layout& layout, uint32_t* pixels);
bool DecodeRle(const Layout& layout, uint32_t* pixels);

}  // namespace dib
