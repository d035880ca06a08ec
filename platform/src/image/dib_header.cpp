// dib_header.cpp -- reads and checks BMP file headers, DIB info headers, bit-field masks and colour tables.
#include "dib_internal.h"

#include <algorithm>

namespace dib {
namespace {

constexpr size_t kFileHeaderSize = 14;

enum : uint32_t {
    kBiRgb = 0,
    kBiRle8 = 1,
    kBiRle4 = 2,
    kBiBitfields = 3,
    kBiAlphaBitfields = 6,
};

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
int32_t I32(const uint8_t* p) { return static_cast<int32_t>(U32(p)); }

// The fields of any supported info header, brought to one shape.
struct Info {
    uint32_t headerSize = 0;
    bool core = false;
    int64_t width = 0;
    int64_t height = 0;
    uint32_t planes = 0;
    uint32_t bpp = 0;
    uint32_t compression = kBiRgb;
    uint32_t colorsUsed = 0;
    size_t entrySize = 4;  // RGBQUAD; RGBTRIPLE after a core header
    size_t maskBytes = 0;  // masks stored after a 40-byte header
    bool hasMasks = false;
    uint32_t masks[3] = {};
};

bool IsSupportedHeaderSize(uint32_t size) {
    switch (size) {
        case 12:   // OS/2 1.x core header
        case 16:   // OS/2 2.x, shortest form
        case 40:   // BITMAPINFOHEADER
        case 52:   // ... with colour masks
        case 56:   // ... with colour and alpha masks
        case 64:   // OS/2 2.x, full form
        case 108:  // V4
        case 124:  // V5
            return true;
        default: return false;
    }
}

// data points at the info header, size counts the bytes from there to the end of the input.
bool ReadInfo(const uint8_t* data, size_t size, Info* info) {
    if (size < 4) return false;
    const uint32_t hs = U32(data);
    if (!IsSupportedHeaderSize(hs) || size < hs) return false;
    info->headerSize = hs;
    if (hs == 12) {
        info->core = true;
        info->width = U16(data + 4);
        info->height = U16(data + 6);
        info->planes = U16(data + 8);
        info->bpp = U16(data + 10);
        info->entrySize = 3;
        return true;
    }
    info->width = I32(data + 4);
    info->height = I32(data + 8);
    info->planes = U16(data + 12);
    info->bpp = U16(data + 14);
    if (hs >= 40) {
        info->compression = U32(data + 16);
        info->colorsUsed = U32(data + 32);
    }
    // OS/2 2.x gives 3 and 4 to Huffman 1D and RLE24, which are not read here.
    const bool os2 = hs == 16 || hs == 64;
    if (os2 && info->compression != kBiRgb && info->compression != kBiRle8 && info->compression != kBiRle4)
        return false;
    if (info->compression == kBiBitfields || info->compression == kBiAlphaBitfields) {
        const uint8_t* m = data + 40;
        if (hs < 52) {
            // A 40-byte header is followed by the masks: red, green, blue (and alpha for type 6).
            info->maskBytes = info->compression == kBiAlphaBitfields ? 16 : 12;
            if (size - hs < info->maskBytes) return false;
            m = data + hs;
        }
        info->hasMasks = true;
        for (int i = 0; i < 3; ++i) info->masks[i] = U32(m + 4 * i);
    }
    return true;
}

// A channel mask must be non-empty, one run of bits, and inside a pixel of bpp bits.
bool SetChannel(uint32_t mask, uint32_t bpp, Channel* channel) {
    if (mask == 0 || (bpp < 32 && (mask >> bpp) != 0)) return false;
    int shift = 0;
    while (((mask >> shift) & 1u) == 0) ++shift;
    const uint32_t value = mask >> shift;
    if ((value & (value + 1u)) != 0)  // not contiguous (wraps to 0 for a full 32-bit mask)
        return false;
    channel->mask = mask;
    channel->shift = shift;
    channel->max = value;
    return true;
}

bool SetMasks(const uint32_t masks[3], uint32_t bpp, Layout* layout) {
    if ((masks[0] & masks[1]) | (masks[0] & masks[2]) | (masks[1] & masks[2])) return false;
    return SetChannel(masks[0], bpp, &layout->red) && SetChannel(masks[1], bpp, &layout->green) &&
           SetChannel(masks[2], bpp, &layout->blue);
}

// Size, depth and compression checks; picks the encoding. Reads no colour table yet.
bool CheckFormat(const Info& info, Layout* layout) {
    if (info.planes != 1) return false;
    if (info.width < 1 || info.width > kMaxSide) return false;
    int64_t height = info.height;
    const bool topDown = height < 0;
    if (topDown) height = -height;
    if (height < 1 || height > kMaxSide || info.width * height > kMaxPixels) return false;
    layout->width = static_cast<int>(info.width);
    layout->height = static_cast<int>(height);
    layout->topDown = topDown;
    layout->bitsPerPixel = static_cast<int>(info.bpp);

    const uint32_t bpp = info.bpp;
    static const uint32_t kMasks555[3] = {0x7C00, 0x03E0, 0x001F};
    static const uint32_t kMasks888[3] = {0xFF0000, 0x00FF00, 0x0000FF};
    switch (info.compression) {
        case kBiRgb:
            if (bpp == 1 || bpp == 2 || bpp == 4 || bpp == 8) {
                layout->encoding = Encoding::Indexed;
                return true;
            }
            if (bpp == 24) {
                layout->encoding = Encoding::Rgb24;
                return true;
            }
            if (bpp == 16 || bpp == 32) {
                layout->encoding = Encoding::Bitfields;
                return SetMasks(bpp == 16 ? kMasks555 : kMasks888, bpp, layout);
            }
            return false;
        case kBiRle8:
        case kBiRle4:
            // RLE rows run bottom-up by definition; a top-down RLE bitmap is invalid.
            if (topDown || bpp != (info.compression == kBiRle8 ? 8u : 4u)) return false;
            layout->encoding = info.compression == kBiRle8 ? Encoding::Rle8 : Encoding::Rle4;
            return true;
        case kBiBitfields:
        case kBiAlphaBitfields:
            if (bpp != 16 && bpp != 32) return false;
            layout->encoding = Encoding::Bitfields;
            return SetMasks(info.masks, bpp, layout);
        default: return false;
    }
}

bool IsIndexed(Encoding e) { return e == Encoding::Indexed || e == Encoding::Rle8 || e == Encoding::Rle4; }

// Reads up to `entries` colour-table entries from table[0..tableBytes). Entries the depth cannot
// address are not read; entries past the table stay black.
void ReadPalette(const Info& info, const uint8_t* table, size_t tableBytes, uint64_t entries, Layout* layout) {
    if (!IsIndexed(layout->encoding)) return;
    const uint64_t capacity = uint64_t(1) << info.bpp;
    const uint64_t count = std::min({entries, capacity, uint64_t(tableBytes / info.entrySize)});
    for (uint64_t i = 0; i < count; ++i) {
        const uint8_t* e = table + i * info.entrySize;  // blue, green, red[, reserved]
        layout->palette[i] = uint32_t(e[2]) << 16 | uint32_t(e[1]) << 8 | e[0];
    }
    layout->paletteCount = static_cast<int>(count);
}

// Entries a header declares: biClrUsed, where 0 (and the core header) means the full 2^bpp for
// palette depths and no table above them.
uint64_t DeclaredEntries(const Info& info) {
    if (!info.core && info.colorsUsed != 0) return info.colorsUsed;
    return info.bpp <= 8 ? uint64_t(1) << info.bpp : 0;
}

}  // namespace

bool ReadFileLayout(const uint8_t* data, size_t size, Layout* layout) {
    if (data == nullptr || size < kFileHeaderSize || data[0] != 'B' || data[1] != 'M') return false;
    // bfSize is unreliable in the wild and ignored; bfOffBits says where the pixels are.
    const uint32_t bitsOffset = U32(data + 10);
    Info info;
    if (!ReadInfo(data + kFileHeaderSize, size - kFileHeaderSize, &info) || !CheckFormat(info, layout)) return false;
    const size_t tableOffset = kFileHeaderSize + info.headerSize + info.maskBytes;
    if (bitsOffset < tableOffset || bitsOffset > size) return false;
    // The colour table lies between the headers and the pixels; a table that claims more ends there.
    ReadPalette(info, data + tableOffset, bitsOffset - tableOffset, DeclaredEntries(info), layout);
    layout->bits = data + bitsOffset;
    layout->bitsSize = size - bitsOffset;
    return true;
}

bool ReadPackedLayout(const uint8_t* data, size_t size, Layout* layout) {
    if (data == nullptr) return false;
    Info info;
    if (!ReadInfo(data, size, &info) || !CheckFormat(info, layout)) return false;
    // Without a file header the pixels follow the whole declared colour table.
    const size_t tableOffset = info.headerSize + info.maskBytes;
    const uint64_t tableBytes = DeclaredEntries(info) * info.entrySize;
    if (tableBytes > size - tableOffset) return false;
    ReadPalette(info, data + tableOffset, static_cast<size_t>(tableBytes), DeclaredEntries(info), layout);
    layout->bits = data + tableOffset + tableBytes;
    layout->bitsSize = size - tableOffset - static_cast<size_t>(tableBytes);
    return true;
}

}  // namespace dib
