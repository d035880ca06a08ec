// dib.h -- decoding of BMP files and headerless DIBs into 32-bit pixels, safe against hostile input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// What the decoders accept and how they resolve the format's loose ends:
// - headers: OS/2 core (12 bytes), OS/2 2.x (16 and 64 bytes), BITMAPINFOHEADER (40) and the
//   extended 52, 56, V4 (108) and V5 (124) headers; planes must be 1.
// - depths 1, 2, 4, 8 (colour table), 16 and 32 (BI_RGB or bit fields), 24; BI_RLE8 and BI_RLE4
//   bottom-up only. Bit fields must be non-zero, contiguous, inside the pixel and not overlap;
//   alpha is ignored. Channels narrower or wider than 8 bits are scaled to 0..255 with rounding.
// - a colour table larger than the depth allows is cut to 2^bpp entries; in a file it is also cut
//   where the pixel data begins (bfOffBits). Indices past the table, and pixels an RLE stream
//   skips over, are black.
// - each side at most 32768 and at most 64 Mpixels, checked before anything is allocated.
// - pixel data that ends early is refused: uncompressed rows must all be present, and an RLE
//   stream must reach its end-of-bitmap marker or the end of the last row.
// - JPEG, PNG, Huffman and RLE24 payloads are refused.

struct DecodedImage {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;            // depth as stored in the file
    bool blackWhitePalette = false;  // 1 bit per pixel, colour table entry 0 black and entry 1 white
    std::vector<uint32_t> pixels;    // 0x00RRGGBB, top row first, width * height entries
};

// What a DIB's headers say about its picture, for a caller that decodes into pixels of its own.
struct DibShape {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    bool blackWhitePalette = false;
    bool everyPixelWritten = true;  // false for RLE, which leaves the pixels it skips as they were
};

// Gives the pixels to decode into once the headers have been checked and before any pixel is decoded: width *
// height of them, black, top row first; or nullptr to stop.
using DibTarget = std::function<uint32_t*(const DibShape&)>;

namespace dib {

// Decodes straight into the target's pixels. False for anything malformed or when the target gave none; what
// the pixels hold then is undefined.
bool DecodeFileInto(const uint8_t* data, size_t size, const DibTarget& target);
bool DecodePackedInto(const uint8_t* data, size_t size, const DibTarget& target);

// A whole BMP file (BITMAPFILEHEADER first). False, with *out untouched, for anything malformed.
bool DecodeFile(const uint8_t* data, size_t size, DecodedImage* out);
// A packed DIB as stored in a bitmap resource (BITMAPINFOHEADER, colour table, pixels).
bool DecodePacked(const uint8_t* data, size_t size, DecodedImage* out);

}  // namespace dib
