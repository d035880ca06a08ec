// dib_malformed_test.cpp -- hand-made broken and borderline BMP files, and the RLE rules, built field by field.
#include "case_name.h"
#include "bmp_builder.h"
#include "image/dib.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace bmptest;

// Palette entry 0 is deliberately not black, so "black" in a result never means "index 0".
const std::vector<uint32_t> kPalette = {0x102030, 0xFF0000, 0x00FF00, 0x0000FF};
// The same four colours as kPalette, written as the 0x00RRGGBB pixels a decode should give, so the
// two lists must change together. K is black, the result expected for a pixel whose index has no
// palette entry or that an RLE stream never writes.
constexpr uint32_t C0 = 0x102030, C1 = 0xFF0000, C2 = 0x00FF00, C3 = 0x0000FF, K = 0;

// 4 x 2, 8 bits, four colours; top row 0 1 2 3, bottom row 3 2 1 0.
Dib Pal8() {
    Dib d;
    d.width = 4;
    d.height = 2;
    d.bpp = 8;
    // Declares a short table; a count of 0 would stand for the full 256 entries of an 8-bit
    // picture.
    d.colorsUsed = 4;
    d.palette = kPalette;
    // Four 8-bit pixels fill a 4-byte row exactly, so there is no padding and the pixel data is 8
    // bytes. The cases that drop one byte rely on this: the byte they lose is a real pixel.
    d.bits = PackRows(4, 2, 8, {0, 1, 2, 3, 3, 2, 1, 0});
    return d;
}

// 3 x 2, 16 bits, 5-6-5 bit fields after a 40-byte header.
Dib Rgb565() {
    Dib d;
    d.width = 3;
    d.height = 2;
    d.bpp = 16;
    // Compression 3 is BI_BITFIELDS: the channel layout comes from the masks instead of the
    // default 5-5-5.
    d.compression = 3;
    d.masks = {0xF800, 0x07E0, 0x001F};
    // The last pixel tests rounding in the middle of the range. 0x8410 holds red 16 of 31, green
    // 32 of 63 and blue 16 of 31, which scale to 132, 130 and 132, hence 0x848284 in the expected
    // pixels. Three 16-bit pixels take 6 bytes, so a stored row also has 2 bytes of padding.
    d.bits = PackRows(3, 2, 16, {0xF800, 0x07E0, 0x001F, 0xFFFF, 0x0000, 0x8410});
    return d;
}

// 3 x 2 BI_RGB pixels of 16, 24 or 32 bits, given top row first.
Dib TrueColour(uint16_t bpp, std::vector<uint32_t> values) {
    Dib d;
    d.width = 3;
    d.height = 2;
    d.bpp = bpp;
    // A width of 3 makes row padding matter: rows of 16-bit pixels need 2 extra bytes (6 to 8),
    // rows of 24-bit pixels need 3 (9 to 12), and rows of 32-bit pixels need none.
    d.bits = PackRows(3, 2, bpp, values);
    return d;
}

// 4 x 2 RLE, four colours, from a stream given as bytes.
Dib Rle(uint16_t bpp, Bytes stream) {
    Dib d;
    d.width = 4;
    d.height = 2;
    d.bpp = bpp;
    // 1 is BI_RLE8 and 2 is BI_RLE4. The value is fixed here from the depth passed in, so a case
    // that edits bpp afterwards gets a compression that disagrees with its depth.
    d.compression = bpp == 8 ? 1 : 2;
    d.colorsUsed = 4;
    d.palette = kPalette;
    d.bits = std::move(stream);
    return d;
}

// The file after `edit` has changed its fields.
Bytes FileWith(Dib d, const std::function<void(Dib&)>& edit) {
    // Works on this function's own copy, before the file is laid out. Use it to change what gets
    // built; use Patch32 to overwrite a field in finished bytes while everything around it stays
    // put.
    edit(d);
    return BuildFile(d);
}

// Keeps the first `size` bytes. Callers spell sizes as sums of parts: 14 for the file header, 40
// for the info header, then 4 per mask, so 14 + 40 + 6 stops halfway through the second mask. A
// size beyond the end would append zeros instead of cutting.
Bytes Cut(Bytes b, size_t size) {
    b.resize(size);
    return b;
}

// `at` counts from the start of the file: 10 is bfOffBits, and 14, just after the file header, is
// the info header's own size field.
Bytes Patch32(Bytes b, size_t at, uint32_t v) {
    Set32(b, at, v);
    return b;
}

// ---- refused ----

struct BadCase {
    // Becomes part of the test's name as well as its printed form, so it has to be unique within
    // the table.
    const char* name;
    // Called from the test body, so a file is built when its case runs and not while the table is
    // being initialised.
    std::function<Bytes()> build;
};

// gtest prints a case by its name rather than its bytes.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

// Pal8() and Rgb565() decode when left unedited, as Plain and Rgb565Extremes in kLoaded show, so a
// refusal of a case based on them is due to its edit. Keep that pairing when adding cases.
const BadCase kRefused[] = {
    {"Empty", [] { return Bytes{}; }},
    {"MagicOnly", [] { return Bytes{'B', 'M'}; }},
    {"FileHeaderOnly", [] { return Cut(BuildFile(Pal8()), 14); }},
    {"WrongMagic",
     [] {
         // Only the second letter changes, so a check of the first byte alone would let this file
         // through.
         Bytes b = BuildFile(Pal8());
         b[1] = 'A';
         return b;
     }},
    {"InfoHeaderCut", [] { return Cut(BuildFile(Pal8()), 14 + 20); }},
    {"HeaderSizeZero", [] { return Patch32(BuildFile(Pal8()), 14, 0); }},
    {"HeaderSize11", [] { return Patch32(BuildFile(Pal8()), 14, 11); }},
    {"HeaderSize41", [] { return Patch32(BuildFile(Pal8()), 14, 41); }},
    {"HeaderSizeHuge", [] { return Patch32(BuildFile(Pal8()), 14, 0xFFFFFFF0u); }},
    {"V5HeaderPastEnd", [] { return Cut(FileWith(Pal8(), [](Dib& d) { d.headerSize = 124; }), 14 + 100); }},
    {"WidthZero", [] { return FileWith(Pal8(), [](Dib& d) { d.width = 0; }); }},
    {"WidthNegative", [] { return FileWith(Pal8(), [](Dib& d) { d.width = -4; }); }},
    {"WidthTooLarge",
     [] {
         // One past the 32768 limit on a side. The height of 1 keeps the area far below the 64
         // Mpixel limit.
         return FileWith(Pal8(), [](Dib& d) {
             d.width = 32769;
             d.height = 1;
         });
     }},
    {"HeightZero", [] { return FileWith(Pal8(), [](Dib& d) { d.height = 0; }); }},
    {"HeightTooLarge",
     [] {
         return FileWith(Pal8(), [](Dib& d) {
             d.width = 1;
             d.height = 32769;
         });
     }},
    {"TopDownTooLarge",
     [] {
         // The side limit applies to the magnitude of a negative height. HeightMinInt below is the
         // extreme of the same rule: INT32_MIN has no positive counterpart in 32 bits, so simply
         // negating it would overflow.
         return FileWith(Pal8(), [](Dib& d) {
             d.width = 1;
             d.height = -32769;
         });
     }},
    {"HeightMinInt", [] { return FileWith(Pal8(), [](Dib& d) { d.height = INT32_MIN; }); }},
    {"TooManyPixels",
     [] {
         // Each side is within its own limit, but the area is 67,141,632 pixels, one row of 32768
         // more than the 67,108,864 allowed.
         return FileWith(Pal8(), [](Dib& d) {
             d.width = 32768;
             d.height = 2049;
         });
     }},
    {"PlanesZero", [] { return FileWith(Pal8(), [](Dib& d) { d.planes = 0; }); }},
    {"PlanesTwo", [] { return FileWith(Pal8(), [](Dib& d) { d.planes = 2; }); }},
    {"DepthZero", [] { return FileWith(Pal8(), [](Dib& d) { d.bpp = 0; }); }},
    {"Depth3", [] { return FileWith(Pal8(), [](Dib& d) { d.bpp = 3; }); }},
    {"Depth64", [] { return FileWith(Pal8(), [](Dib& d) { d.bpp = 64; }); }},
    {"CompressionJpeg", [] { return FileWith(Pal8(), [](Dib& d) { d.compression = 4; }); }},
    {"CompressionPng", [] { return FileWith(Pal8(), [](Dib& d) { d.compression = 5; }); }},
    {"CompressionUnknown", [] { return FileWith(Pal8(), [](Dib& d) { d.compression = 0xFFFFFFFFu; }); }},
    {"Rle8WithDepth4", [] { return FileWith(Rle(8, {0, 1}), [](Dib& d) { d.bpp = 4; }); }},
    {"Rle4WithDepth8", [] { return FileWith(Rle(4, {0, 1}), [](Dib& d) { d.bpp = 8; }); }},
    {"RleTopDown", [] { return FileWith(Rle(8, {0, 1}), [](Dib& d) { d.height = -2; }); }},
    {"Os2HuffmanRefused",
     [] {
         // In a 64-byte OS/2 header compression 3 means Huffman 1D, not bit fields, so the number
         // can't be interpreted without the header size.
         return FileWith(Pal8(), [](Dib& d) {
             d.headerSize = 64;
             d.compression = 3;
         });
     }},
    {"Os2Rle24Refused",
     [] {
         // Likewise 4 means RLE24 under this header, while it means JPEG under a Windows one.
         return FileWith(Pal8(), [](Dib& d) {
             d.headerSize = 64;
             d.compression = 4;
         });
     }},
    {"CoreHeaderPlanesZero",
     [] {
         // The 12-byte header has 16-bit width and height, which puts the planes field at a
         // different offset from the 40-byte header's. This covers the check for that layout.
         return FileWith(Pal8(), [](Dib& d) {
             d.headerSize = 12;
             d.planes = 0;
         });
     }},
    {"BitfieldsWithDepth24", [] { return FileWith(Rgb565(), [](Dib& d) { d.bpp = 24; }); }},
    {"BitfieldsWithDepth8", [] { return FileWith(Rgb565(), [](Dib& d) { d.bpp = 8; }); }},
    {"MasksAllZero", [] { return FileWith(Rgb565(), [](Dib& d) { d.masks = {0, 0, 0}; }); }},
    {"BlueMaskZero", [] { return FileWith(Rgb565(), [](Dib& d) { d.masks = {0xF800, 0x07E0, 0}; }); }},
    {"MasksOverlap", [] { return FileWith(Rgb565(), [](Dib& d) { d.masks = {0xF800, 0x0FE0, 0x001F}; }); }},
    {"MaskNotContiguous", [] { return FileWith(Rgb565(), [](Dib& d) { d.masks = {0xF800, 0x07E0, 0x0015}; }); }},
    {"MaskPastPixel", [] { return FileWith(Rgb565(), [](Dib& d) { d.masks = {0x1F800, 0x07E0, 0x001F}; }); }},
    {"MasksCut", [] { return Cut(BuildFile(Rgb565()), 14 + 40 + 6); }},
    {"OffBitsZero", [] { return Patch32(BuildFile(Pal8()), 10, 0); }},
    {"OffBitsInsideHeader", [] { return Patch32(BuildFile(Pal8()), 10, 14 + 20); }},
    {"OffBitsInsideMasks", [] { return Patch32(BuildFile(Rgb565()), 10, 14 + 40 + 4); }},
    {"OffBitsPastEnd",
     [] {
         // The offset depends on the built size, so the file is needed first; the result points
         // one byte beyond its end.
         Bytes b = BuildFile(Pal8());
         return Patch32(b, 10, uint32_t(b.size() + 1));
     }},
    {"OffBitsHuge", [] { return Patch32(BuildFile(Pal8()), 10, 0xFFFFFFFFu); }},
    {"NoPixelData", [] { return FileWith(Pal8(), [](Dib& d) { d.bits.clear(); }); }},
    {"PixelsOneByteShort",
     [] {
         // Rows are stored bottom-up, so the missing byte is the last pixel of the top row.
         Bytes b = BuildFile(Pal8());
         b.pop_back();
         return b;
     }},
    {"TopDownPixelsShort",
     [] {
         // The row order in the data doesn't matter here, only its length: 7 bytes where two rows
         // need 8.
         Bytes b = FileWith(Pal8(), [](Dib& d) { d.height = -2; });
         b.pop_back();
         return b;
     }},
    {"BigPictureTinyData",
     [] {
         // 8192 x 8192 is exactly 64 Mpixels, so the size passes both limits. The refusal has to
         // come from comparing the 64 MiB of rows it needs with the 8 bytes present.
         return FileWith(Pal8(), [](Dib& d) {
             d.width = 8192;
             d.height = 8192;
         });
     }},
    {"RleNoEndMarker", [] { return BuildFile(Rle(8, {4, 1, 0, 0})); }},
    {"RleEmptyStream", [] { return BuildFile(Rle(8, {})); }},
    {"RleCountWithoutValue", [] { return BuildFile(Rle(8, {4, 1, 0, 0, 4})); }},
    {"RleAbsolutePastData", [] { return BuildFile(Rle(8, {0, 4, 1, 2})); }},
    {"Rle4AbsolutePastData", [] { return BuildFile(Rle(4, {0, 6, 0x12, 0x12})); }},
    {"RleDeltaCut", [] { return BuildFile(Rle(8, {0, 2, 1})); }},
    {"RleLastRowUnfinished", [] { return BuildFile(Rle(8, {4, 1, 0, 0, 4, 2})); }},
};

class Refused : public testing::TestWithParam<BadCase> {};

TEST_P(Refused, ReturnsFalseAndLeavesOutputAlone) {
    // For the Empty case the size is 0 and data() may be null, so the decoder must check the size
    // before reading anything.
    const Bytes file = GetParam().build();
    DecodedImage img;
    // Marker values that a decode would overwrite. They hold the decoder to touching its output
    // only once it has succeeded, for a plain field and for the pixel vector.
    img.width = 99;
    img.pixels = {1, 2, 3};
    EXPECT_FALSE(dib::DecodeFile(file.data(), file.size(), &img));
    EXPECT_EQ(img.width, 99);
    EXPECT_EQ(img.pixels.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Dib, Refused, testing::ValuesIn(kRefused), qvtest::CaseName());

// ---- borderline but readable ----

struct LoadCase {
    const char* name;
    std::function<Bytes()> build;
    // The size expected after decoding, so it is positive even where the file stores a height of
    // -2.
    int width, height;
    std::vector<uint32_t> pixels;  // top row first
};

// gtest finds this through argument-dependent lookup, so it must stay in the same namespace as
// LoadCase.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

// In the RLE streams a pair is a count and a value; after a 0, 0 ends the row, 1 ends the picture,
// 2 moves by the next two bytes, and 3 or more copies that many pixels, padded to an even byte
// count. Rle8Delta, for example, writes index 1 at the bottom left, which leaves x at 1, moves 2
// right and 1 up, and writes index 3 at x = 3 of the top row.
const LoadCase kLoaded[] = {
    {"Plain", [] { return BuildFile(Pal8()); }, 4, 2, {C0, C1, C2, C3, C3, C2, C1, C0}},
    {"TopDown",
     [] {
         // The final `true` stores the rows in the order given, to suit the negative height. The
         // expected pixels are therefore the same as for Plain.
         return FileWith(Pal8(), [](Dib& d) {
             d.height = -2;
             d.bits = PackRows(4, 2, 8, {0, 1, 2, 3, 3, 2, 1, 0}, true);
         });
     },
     4,
     2,
     {C0, C1, C2, C3, C3, C2, C1, C0}},
    {"HugeSizeImageIgnored",
     [] { return FileWith(Pal8(), [](Dib& d) { d.sizeImage = 0xFFFFFFF0u; }); },
     4,
     2,
     {C0, C1, C2, C3, C3, C2, C1, C0}},
    // The table claims more entries than 8 bits can address; only 4 are stored before the pixels.
    {"HugeColorsUsedCutAtPixels",
     [] { return FileWith(Pal8(), [](Dib& d) { d.colorsUsed = 0x40000000; }); },
     4,
     2,
     {C0, C1, C2, C3, C3, C2, C1, C0}},
    // bfOffBits points past a gap: the gap is skipped.
    {"OffBitsAfterGap", [] { return BuildFile(Pal8(), 10); }, 4, 2, {C0, C1, C2, C3, C3, C2, C1, C0}},
    // bfOffBits comes before the 4 declared entries are complete: the table ends there, indices past it are black.
    {"OffBitsInsideTable",
     [] { return FileWith(Pal8(), [](Dib& d) { d.palette.resize(2); }); },
     4,
     2,
     {C0, C1, K, K, K, K, C1, C0}},
    {"IndexPastPalette",
     [] {
         // Here the declared count shrinks along with the table, unlike OffBitsInsideTable, where
         // the header still claims 4 entries. Indices 2 and 3 come out black either way.
         return FileWith(Pal8(), [](Dib& d) {
             d.colorsUsed = 2;
             d.palette.resize(2);
         });
     },
     4,
     2,
     {C0, C1, K, K, K, K, C1, C0}},
    {"Depth2",
     [] {
         // Four 2-bit pixels share one byte, leftmost in the high bits: 0 1 2 3 packs to 0x1B,
         // followed by 3 bytes of row padding.
         return FileWith(Pal8(), [](Dib& d) {
             d.bpp = 2;
             d.bits = PackRows(4, 2, 2, {0, 1, 2, 3, 3, 2, 1, 0});
         });
     },
     4,
     2,
     {C0, C1, C2, C3, C3, C2, C1, C0}},
    // Masks whose channels are 1, 2 and 10 bits wide are all scaled to 0..255.
    {"OddMaskWidths",
     [] {
         // Green 0x20000000 is 1 of 3, giving 85 or 0x55. Blue 0x200 is 512 of 1023, giving 127.6,
         // which rounds to 128 or 0x80. A channel with all its bits set must reach 255 whatever
         // its width.
         return FileWith(Rgb565(), [](Dib& d) {
             d.bpp = 32;
             d.masks = {0x80000000u, 0x60000000u, 0x000003FFu};
             d.bits = PackRows(3, 2, 32, {0x80000000u, 0x20000000u, 0x3FF, 0x200, 0xE00003FFu, 0});
         });
     },
     3,
     2,
     {0xFF0000, 0x005500, 0x0000FF, 0x000080, 0xFFFFFF, 0}},
    {"Rgb565Extremes", [] { return BuildFile(Rgb565()); }, 3, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0, 0x848284}},
    {"Rgb16DefaultIs555",
     [] { return BuildFile(TrueColour(16, {0x7C00, 0x03E0, 0x001F, 0x7FFF, 0x8000, 0x4210})); },
     3,
     2,
     {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0, 0x848484}},
    // A V5 header with BI_BITFIELDS carries its masks inside the header.
    {"V5Bitfields",
     [] { return FileWith(Rgb565(), [](Dib& d) { d.headerSize = 124; }); },
     3,
     2,
     {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0, 0x848284}},
    // 32-bit BI_RGB ignores the top byte.
    {"Rgb32TopByteIgnored",
     [] { return BuildFile(TrueColour(32, {0xFF123456u, 0xABCDEF, 0x7F000000, 1, 2, 3})); },
     3,
     2,
     {0x123456, 0xABCDEF, 0, 1, 2, 3}},
    {"Rgb24",
     [] { return BuildFile(TrueColour(24, {0x123456, 0xABCDEF, 0x010203, 4, 5, 6})); },
     3,
     2,
     {0x123456, 0xABCDEF, 0x010203, 4, 5, 6}},
    {"CoreHeader",
     [] { return FileWith(Pal8(), [](Dib& d) { d.headerSize = 12; }); },
     4,
     2,
     {C0, C1, C2, C3, C3, C2, C1, C0}},
    {"Os2ShortHeader",
     [] { return FileWith(Pal8(), [](Dib& d) { d.headerSize = 16; }); },
     4,
     2,
     {C0, C1, C2, C3, C3, C2, C1, C0}},
    // --- RLE8: rows are stored bottom-up; unwritten pixels are black ---
    {"Rle8Runs", [] { return BuildFile(Rle(8, {3, 1, 0, 0, 4, 2, 0, 1})); }, 4, 2, {C2, C2, C2, C2, C1, C1, C1, K}},
    {"Rle8AbsoluteOddPadded",
     [] { return BuildFile(Rle(8, {0, 3, 1, 2, 3, 0, 0, 0, 2, 3, 0, 1})); },
     4,
     2,
     {C3, C3, K, K, C1, C2, C3, K}},
    {"Rle8Delta", [] { return BuildFile(Rle(8, {1, 1, 0, 2, 2, 1, 1, 3, 0, 1})); }, 4, 2, {K, K, K, C3, C1, K, K, K}},
    {"Rle8EarlyEnd", [] { return BuildFile(Rle(8, {2, 2, 0, 1})); }, 4, 2, {K, K, K, K, C2, C2, K, K}},
    // A run past the right edge is clipped; it does not wrap onto the next row.
    {"Rle8RunPastRowClipped",
     [] { return BuildFile(Rle(8, {9, 1, 0, 0, 2, 2, 0, 1})); },
     4,
     2,
     {C2, C2, K, K, C1, C1, C1, C1}},
    {"Rle8TopRowRunClipped", [] { return BuildFile(Rle(8, {0, 0, 9, 1, 0, 1})); }, 4, 2, {C1, C1, C1, C1, K, K, K, K}},
    {"Rle8AbsolutePastRowClipped",
     [] { return BuildFile(Rle(8, {0, 0, 0, 6, 1, 2, 3, 1, 2, 3, 0, 1})); },
     4,
     2,
     {C1, C2, C3, C1, K, K, K, K}},
    {"Rle8DeltaPastTopEnds",
     [] { return BuildFile(Rle(8, {1, 3, 0, 2, 0, 9, 4, 1})); },
     4,
     2,
     {K, K, K, K, C3, K, K, K}},
    {"Rle8DeltaPastRightDropsRest",
     [] { return BuildFile(Rle(8, {0, 2, 200, 0, 3, 1, 0, 0, 1, 2, 0, 1})); },
     4,
     2,
     {C2, K, K, K, K, K, K, K}},
    // Ending the last row is as good as an end-of-bitmap marker.
    {"Rle8LastRowEnded",
     [] { return BuildFile(Rle(8, {4, 1, 0, 0, 4, 2, 0, 0})); },
     4,
     2,
     {C2, C2, C2, C2, C1, C1, C1, C1}},
    {"Rle8IndexPastPalette", [] { return BuildFile(Rle(8, {2, 200, 2, 3, 0, 1})); }, 4, 2, {K, K, K, K, K, K, C3, C3}},
    // --- RLE4: runs alternate high and low nibble ---
    {"Rle4Runs",
     [] { return BuildFile(Rle(4, {3, 0x12, 0, 0, 4, 0x33, 0, 1})); },
     4,
     2,
     {C3, C3, C3, C3, C1, C2, C1, K}},
    {"Rle4AbsoluteOddPadded",
     [] { return BuildFile(Rle(4, {0, 3, 0x12, 0x30, 0, 0, 0, 5, 0x01, 0x23, 0x10, 0, 0, 1})); },
     4,
     2,
     {C0, C1, C2, C3, C1, C2, C3, K}},
    {"Rle4RunPastRowClipped",
     [] { return BuildFile(Rle(4, {0, 0, 7, 0x21, 0, 1})); },
     4,
     2,
     {C2, C1, C2, C1, K, K, K, K}},
};

class Loaded : public testing::TestWithParam<LoadCase> {};

TEST_P(Loaded, DecodesToExpectedPixels) {
    const LoadCase& c = GetParam();
    const Bytes file = c.build();
    DecodedImage img;
    // Stops the test on a refusal, so the comparisons below don't add noise about an unfilled
    // image.
    ASSERT_TRUE(dib::DecodeFile(file.data(), file.size(), &img));
    EXPECT_EQ(img.width, c.width);
    EXPECT_EQ(img.height, c.height);
    // Compares the length as well as the values, so missing or surplus pixels fail too.
    EXPECT_EQ(img.pixels, c.pixels);
}

INSTANTIATE_TEST_SUITE_P(Dib, Loaded, testing::ValuesIn(kLoaded), qvtest::CaseName());

// The side and area limits are inclusive: the largest allowed picture decodes.
TEST(DibLimits, LargestAllowedPictureDecodes) {
    Dib d;
    d.width = 32768;
    // A top-down picture of one row, which keeps the area small while the width sits on its limit.
    d.height = -1;
    d.bpp = 1;
    // Black first, then white: the order that blackWhitePalette reports as true.
    d.palette = {0, 0xFFFFFF};
    // 4096 bytes, already a multiple of 4, so the row needs no padding. All bits set selects entry
    // 1, white, for every pixel.
    d.bits.assign(32768 / 8, 0xFF);
    const Bytes file = BuildFile(d);
    DecodedImage img;
    ASSERT_TRUE(dib::DecodeFile(file.data(), file.size(), &img));
    EXPECT_EQ(img.width, 32768);
    // The last pixel is at x = 32767, so this shows the row was decoded over its full width.
    EXPECT_EQ(img.pixels.back(), 0xFFFFFFu);
    EXPECT_TRUE(img.blackWhitePalette);

    // 32768 x 2048 is exactly 64 Mpixels; an RLE stream that ends at once describes it in 2 bytes.
    Dib big = Rle(8, {0, 1});
    big.width = 32768;
    big.height = 2048;
    const Bytes rle = BuildFile(big);
    // Decodes into the image that still holds the first picture, so a success must replace the old
    // contents. The result takes 256 MiB at 4 bytes a pixel, which makes this a memory-hungry
    // test.
    ASSERT_TRUE(dib::DecodeFile(rle.data(), rle.size(), &img));
    EXPECT_EQ(img.pixels.size(), size_t(64) << 20);
}

}  // namespace
