// dib.cpp -- the two entry points: checked layout first, then one allocation, then the pixel decoder.
#include "dib.h"

#include "dib_internal.h"

#include <utility>

namespace {

bool Decode(const dib::Layout& layout, DecodedImage* out)
{
    if (out == nullptr)
        return false;
    const bool rle = layout.encoding == dib::Encoding::Rle8 || layout.encoding == dib::Encoding::Rle4;
    // Truncated rows are refused before the allocation, so a short file cannot claim a big picture.
    if (!rle && dib::UncompressedBytes(layout) > layout.bitsSize)
        return false;
    DecodedImage image;
    image.width = layout.width;
    image.height = layout.height;
    image.bitsPerPixel = layout.bitsPerPixel;
    image.blackWhitePalette = layout.bitsPerPixel == 1 && layout.paletteCount == 2 && layout.palette[0] == 0 &&
                              layout.palette[1] == 0xFFFFFF;
    // The header checks bound this to 64 Mpixels; an RLE stream may legitimately skip all of it.
    image.pixels.assign(size_t(layout.width) * size_t(layout.height), 0);
    const bool ok = rle ? dib::DecodeRle(layout, image.pixels.data())
                        : dib::DecodeUncompressed(layout, image.pixels.data());
    if (!ok)
        return false;
    *out = std::move(image);
    return true;
}

}  // namespace

bool Dib_DecodeFile(const uint8_t* data, size_t size, DecodedImage* out)
{
    dib::Layout layout;
    return dib::ReadFileLayout(data, size, &layout) && Decode(layout, out);
}

bool Dib_DecodePacked(const uint8_t* data, size_t size, DecodedImage* out)
{
    dib::Layout layout;
    return dib::ReadPackedLayout(data, size, &layout) && Decode(layout, out);
}
