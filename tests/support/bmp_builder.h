// bmp_builder.h -- builds BMP files and packed DIBs byte by byte, so tests can state every field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bmptest {

using Bytes = std::vector<uint8_t>;

inline void Put16(Bytes& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
inline void Put32(Bytes& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
inline void Set32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}

// The fields of one DIB. Unless stated, a field is written exactly as given, so a test can make it wrong.
struct Dib {
    uint32_t headerSize = 40;  // 12 writes a core header; 52/56/108/124 carry the masks inside
    int32_t width = 0;
    int32_t height = 0;
    uint16_t planes = 1;
    uint16_t bpp = 8;
    uint32_t compression = 0;
    uint32_t sizeImage = 0;
    uint32_t colorsUsed = 0;
    std::vector<uint32_t> masks;    // after a 40-byte header, or inside a larger one
    std::vector<uint32_t> palette;  // 0x00RRGGBB; RGBQUADs, or RGBTRIPLEs after a core header
    Bytes bits;                     // pixel data as stored
};

// The header, masks and colour table: everything before the pixels.
inline Bytes BuildHeaders(const Dib& d) {
    Bytes b;
    Put32(b, d.headerSize);
    if (d.headerSize == 12) {
        Put16(b, uint32_t(d.width));
        Put16(b, uint32_t(d.height));
        Put16(b, d.planes);
        Put16(b, d.bpp);
    } else {
        Put32(b, uint32_t(d.width));
        Put32(b, uint32_t(d.height));
        Put16(b, d.planes);
        Put16(b, d.bpp);
        if (d.headerSize >= 40) {
            Put32(b, d.compression);
            Put32(b, d.sizeImage);
            Put32(b, 2835);  // 72 dpi
            Put32(b, 2835);
            Put32(b, d.colorsUsed);
            Put32(b, 0);
        }
        size_t m = 0;
        if (d.headerSize >= 52)
            for (; m < d.masks.size() && b.size() < d.headerSize; ++m) Put32(b, d.masks[m]);
        b.resize(d.headerSize, 0);
        for (; m < d.masks.size(); ++m) Put32(b, d.masks[m]);
    }
    for (uint32_t c : d.palette) {
        b.push_back(uint8_t(c));
        b.push_back(uint8_t(c >> 8));
        b.push_back(uint8_t(c >> 16));
        if (d.headerSize != 12) b.push_back(0);
    }
    return b;
}

inline Bytes BuildPacked(const Dib& d) {
    Bytes b = BuildHeaders(d);
    b.insert(b.end(), d.bits.begin(), d.bits.end());
    return b;
}

// A whole file; the pixels start right after the colour table plus `gap` bytes.
inline Bytes BuildFile(const Dib& d, size_t gap = 0) {
    const Bytes headers = BuildHeaders(d);
    Bytes b = {'B', 'M'};
    const size_t offBits = 14 + headers.size() + gap;
    Put32(b, uint32_t(offBits + d.bits.size()));
    Put32(b, 0);
    Put32(b, uint32_t(offBits));
    b.insert(b.end(), headers.begin(), headers.end());
    b.resize(offBits, 0xAB);
    b.insert(b.end(), d.bits.begin(), d.bits.end());
    return b;
}

// Stored rows for `values` given top row first: bottom-up unless topDown, each padded to 4 bytes.
// A value is a palette index (1/2/4/8 bits), a 16-bit word, 0x00RRGGBB (24) or a 32-bit word.
inline Bytes PackRows(int width, int height, int bpp, const std::vector<uint32_t>& values, bool topDown = false) {
    const size_t rowBytes = (size_t(width) * bpp + 31) / 32 * 4;
    Bytes bits(rowBytes * height, 0);
    for (int y = 0; y < height; ++y) {
        uint8_t* row = bits.data() + rowBytes * size_t(topDown ? y : height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const uint32_t v = values[size_t(y) * width + x];
            if (bpp < 8) {
                const size_t bit = size_t(x) * bpp;
                row[bit / 8] |= uint8_t(v << (8 - bpp - bit % 8));
            } else {
                for (int i = 0; i < bpp / 8; ++i) row[size_t(x) * (bpp / 8) + i] = uint8_t(v >> (8 * i));
            }
        }
    }
    return bits;
}

}  // namespace bmptest
