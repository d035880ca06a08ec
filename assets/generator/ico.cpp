// ico.cpp -- the .ico layout: a 6-byte header, one 16-byte entry per image, then the images.
#include "ico.h"

#include "bytes.h"

#include <cstdio>
#include <cstdlib>

namespace qvart {

namespace {

constexpr uint32_t kDirectorySize = 6;
constexpr uint32_t kEntrySize = 16;
constexpr uint32_t kInfoHeaderSize = 40;

// AND mask rows: one bit a pixel, padded to whole 32-bit words.
uint32_t MaskStride(int size) { return static_cast<uint32_t>((size + 31) / 32 * 4); }

std::vector<uint8_t> EncodeImage(const IconImage& im) {
    const int n = im.size;
    std::vector<uint8_t> b;
    // The height counts the colour rows and the mask rows together, as in every icon DIB.
    Put32(b, kInfoHeaderSize);
    Put32(b, static_cast<uint32_t>(n));
    Put32(b, static_cast<uint32_t>(2 * n));
    Put16(b, 1);   // planes
    Put16(b, 32);  // bits per pixel
    Put32(b, 0);   // BI_RGB
    Put32(b, static_cast<uint32_t>(n * n * 4 + MaskStride(n) * n));
    for (int i = 0; i < 4; ++i) Put32(b, 0);  // resolution and colour counts
    for (int y = n - 1; y >= 0; --y) {
        for (int x = 0; x < n; ++x) Put32(b, im.pixels[static_cast<size_t>(y) * n + x]);  // B, G, R, A in memory
    }
    for (int y = n - 1; y >= 0; --y) {
        std::vector<uint8_t> row(MaskStride(n), 0);
        for (int x = 0; x < n; ++x) {
            if ((im.pixels[static_cast<size_t>(y) * n + x] >> 24) == 0)
                row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
        }
        b.insert(b.end(), row.begin(), row.end());
    }
    return b;
}

}  // namespace

std::vector<uint8_t> EncodeIco(const std::vector<IconImage>& images) {
    std::vector<std::vector<uint8_t>> encoded;
    for (const IconImage& im : images) {
        if (im.size < 1 || im.size > 256 || im.pixels.size() != static_cast<size_t>(im.size) * im.size) {
            std::fprintf(stderr, "qv_assetgen: an icon image of size %d cannot be stored\n", im.size);
            std::exit(1);
        }
        encoded.push_back(EncodeImage(im));
    }
    std::vector<uint8_t> b;
    Put16(b, 0);  // reserved
    Put16(b, 1);  // an icon, not a cursor
    Put16(b, static_cast<uint32_t>(images.size()));
    uint32_t offset = kDirectorySize + kEntrySize * static_cast<uint32_t>(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const int n = images[i].size;
        b.push_back(static_cast<uint8_t>(n == 256 ? 0 : n));  // 0 stands for 256
        b.push_back(static_cast<uint8_t>(n == 256 ? 0 : n));
        b.push_back(0);  // no colour table
        b.push_back(0);
        Put16(b, 1);   // planes
        Put16(b, 32);  // bits per pixel
        Put32(b, static_cast<uint32_t>(encoded[i].size()));
        Put32(b, offset);
        offset += static_cast<uint32_t>(encoded[i].size());
    }
    for (const auto& e : encoded) b.insert(b.end(), e.begin(), e.end());
    return b;
}

}  // namespace qvart
