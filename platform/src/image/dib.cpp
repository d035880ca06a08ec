// dib.cpp -- the entry points: checked layout first, then the pixels to decode into (the caller's, or one
// allocation), then the pixel decoder.
#include "dib.h"

#include "dib_internal.h"

#include <utility>

namespace {

bool DecodeInto(const dib::Layout& layout, const DibTarget& target) {
    const bool rle = layout.encoding == dib::Encoding::Rle8 || layout.encoding == dib::Encoding::Rle4;
    // Truncated rows are refused before the target allocates, so a short file cannot claim a big picture.
    if (!rle && dib::UncompressedBytes(layout) > layout.bitsSize) return false;
    DibShape shape;
    shape.width = layout.width;
    shape.height = layout.height;
    shape.bitsPerPixel = layout.bitsPerPixel;
    shape.blackWhitePalette =
        layout.bitsPerPixel == 1 && layout.paletteCount == 2 && layout.palette[0] == 0 && layout.palette[1] == 0xFFFFFF;
    shape.everyPixelWritten = !rle;
    uint32_t* pixels = target(shape);
    if (pixels == nullptr) return false;
    return rle ? dib::DecodeRle(layout, pixels) : dib::DecodeUncompressed(layout, pixels);
}

// Into a DecodedImage of its own, which replaces *out only when the whole picture decoded.
bool Decode(const dib::Layout& layout, DecodedImage* out) {
    if (out == nullptr) return false;
    DecodedImage image;
    const bool ok = DecodeInto(layout, [&](const DibShape& shape) {
        image.width = shape.width;
        image.height = shape.height;
        image.bitsPerPixel = shape.bitsPerPixel;
        image.blackWhitePalette = shape.blackWhitePalette;
        // The header checks bound this to 64 Mpixels; an RLE stream may legitimately skip all of it.
        image.pixels.assign(size_t(shape.width) * size_t(shape.height), 0);
        return image.pixels.data();
    });
    if (!ok) return false;
    *out = std::move(image);
    return true;
}

}  // namespace

bool dib::DecodeFileInto(const uint8_t* data, size_t size, const DibTarget& target) {
    dib::Layout layout;
    return target && dib::ReadFileLayout(data, size, &layout) && DecodeInto(layout, target);
}

bool dib::DecodePackedInto(const uint8_t* data, size_t size, const DibTarget& target) {
    dib::Layout layout;
    return target && dib::ReadPackedLayout(data, size, &layout) && DecodeInto(layout, target);
}

bool dib::DecodeFile(const uint8_t* data, size_t size, DecodedImage* out) {
    dib::Layout layout;
    return dib::ReadFileLayout(data, size, &layout) && Decode(layout, out);
}

bool dib::DecodePacked(const uint8_t* data, size_t size, DecodedImage* out) {
    dib::Layout layout;
    return dib::ReadPackedLayout(data, size, &layout) && Decode(layout, out);
}
