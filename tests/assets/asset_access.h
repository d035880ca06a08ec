// asset_access.h -- reads the linked resources back the way the game does: res::Find, then the DIB decoder.
#pragma once

#include "image/dib.h"
#include "res/resources.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace assetcheck {

constexpr unsigned kBitmapType = 2;
constexpr unsigned kVersionType = 16;

// The resource's bytes; empty when it is missing.
inline std::vector<uint8_t> Resource(LPCSTR type, unsigned id) {
    // The bytes are copied into a vector of the caller's own. A resource of size zero also comes
    // back empty, so callers cannot tell it from a missing one.
    const unsigned char* data = nullptr;
    size_t size = 0;
    if (!res::Find(type, MAKEINTRESOURCEA(id), &data, &size)) return {};
    std::vector<uint8_t> out(size);
    if (size) std::memcpy(out.data(), data, size);
    return out;
}

inline std::vector<uint8_t> BitmapResource(unsigned id) { return Resource(MAKEINTRESOURCEA(kBitmapType), id); }

inline uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    // Little-endian: 28 00 00 00 reads as 40. A read that would pass the end gives 0, so a
    // truncated header yields zero fields.
    return at + 4 <= b.size()
               ? uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24
               : 0;
}
inline uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
    return at + 2 <= b.size() ? uint16_t(b[at] | b[at + 1] << 8) : 0;
}

// The BITMAPINFOHEADER fields of a packed DIB.
struct InfoHeader {
    uint32_t size, width;
    int32_t height;
    uint16_t planes, bpp;
    uint32_t compression, imageSize, xppm, yppm, clrUsed, clrImportant;
};

inline InfoHeader ReadInfoHeader(const std::vector<uint8_t>& b) {
    InfoHeader h{};
    h.size = U32(b, 0);
    h.width = U32(b, 4);
    // The cast keeps the sign, which marks a top-down DIB: 0xFFFFFFFF becomes -1.
    h.height = static_cast<int32_t>(U32(b, 8));
    h.planes = U16(b, 12);
    h.bpp = U16(b, 14);
    h.compression = U32(b, 16);
    h.imageSize = U32(b, 20);
    h.xppm = U32(b, 24);
    h.yppm = U32(b, 28);
    h.clrUsed = U32(b, 32);
    h.clrImportant = U32(b, 36);
    return h;
}

// Colour table entry i as 0x00RRGGBB.
inline uint32_t PaletteEntry(const std::vector<uint8_t>& b, size_t i) {
    // The table is taken to start right after a 40-byte header, four bytes an entry in the order
    // blue, green, red, reserved; entry 2 is at 48. Nothing checks i here, so it must lie within
    // the table.
    size_t at = 40 + 4 * i;
    return uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 1]) << 8 | b[at];
}

inline bool Decode(unsigned id, DecodedImage* out) {
    std::vector<uint8_t> b = BitmapResource(id);
    return !b.empty() && dib::DecodePacked(b.data(), b.size(), out);
}

// Pixels lie row by row: at width 10, x 3 and y 2 give index 23. Both coordinates must be inside
// the image.
inline uint32_t At(const DecodedImage& img, int x, int y) { return img.pixels[size_t(y) * img.width + x]; }

}  // namespace assetcheck
