// dib_packed_test.cpp -- headerless DIBs as bitmap resources store them: depths, row padding, table sizes.
#include "case_name.h"
#include "bmp_builder.h"
#include "image/dib.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace bmptest;

// A 16-colour table with distinct entries.
std::vector<uint32_t> Palette(size_t n) {
    std::vector<uint32_t> p(n);
    for (size_t i = 0; i < n; ++i) p[i] = uint32_t(0x010000 * (i * 37 % 256) + 0x000100 * (i * 11 % 256) + (255 - i));
    return p;
}

struct DepthCase {
    const char* name;
    uint16_t bpp;
    int width;  // odd widths leave padding at the end of every row
    int height;
    bool topDown;
};

// gtest prints a case by its name rather than its bytes.
void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.name; }

const DepthCase kDepths[] = {
    {"Mono_Width13", 1, 13, 5, false}, {"Mono_Width32", 1, 32, 3, false}, {"Pal4_Width7", 4, 7, 4, false},
    {"Pal4_Width8", 4, 8, 2, false},   {"Pal8_Width5", 8, 5, 3, false},   {"Pal8_TopDown", 8, 6, 3, true},
    {"Rgb24_Width3", 24, 3, 4, false}, {"Rgb24_Width4", 24, 4, 2, false}, {"Rgb24_TopDown", 24, 5, 3, true},
    {"Rgb32_Width3", 32, 3, 3, false}, {"Rgb32_TopDown", 32, 2, 4, true},
};

class PackedDepth : public testing::TestWithParam<DepthCase> {};

// Each pixel's colour is computed here from the stored value, independently of the decoder.
TEST_P(PackedDepth, DecodesEveryPixel) {
    const DepthCase& c = GetParam();
    Dib d;
    d.width = c.width;
    d.height = c.topDown ? -c.height : c.height;
    d.bpp = c.bpp;
    std::vector<uint32_t> values, expected;
    const std::vector<uint32_t> palette = c.bpp <= 8 ? Palette(size_t(1) << c.bpp) : std::vector<uint32_t>{};
    for (int i = 0; i < c.width * c.height; ++i) {
        if (c.bpp <= 8) {
            const uint32_t index = uint32_t(i * 7 + i / 3) % (1u << c.bpp);
            values.push_back(index);
            expected.push_back(palette[index]);
        } else {
            const uint32_t colour = uint32_t(i * 0x1F3D5B + 0x0A0B0C) & 0xFFFFFF;
            // 32-bit BI_RGB pixels carry a top byte that must not show.
            values.push_back(c.bpp == 32 ? colour | 0xA5000000u : colour);
            expected.push_back(colour);
        }
    }
    d.palette = palette;
    d.bits = PackRows(c.width, c.height, c.bpp, values, c.topDown);
    // Junk after the pixels, as a resource may be padded: it must be ignored.
    const Bytes packed = [&] {
        Bytes b = BuildPacked(d);
        b.insert(b.end(), {0xEE, 0xEE, 0xEE});
        return b;
    }();

    DecodedImage img;
    ASSERT_TRUE(dib::DecodePacked(packed.data(), packed.size(), &img));
    EXPECT_EQ(img.width, c.width);
    EXPECT_EQ(img.height, c.height);
    EXPECT_EQ(img.bitsPerPixel, c.bpp);
    EXPECT_EQ(img.pixels, expected);

    // The same DIB behind a file header decodes the same.
    const Bytes file = BuildFile(d);
    DecodedImage fromFile;
    ASSERT_TRUE(dib::DecodeFile(file.data(), file.size(), &fromFile));
    EXPECT_EQ(fromFile.pixels, expected);

    // Without the junk and the last pixel byte the data is truncated.
    DecodedImage cut;
    EXPECT_FALSE(dib::DecodePacked(packed.data(), packed.size() - 4, &cut));
}

INSTANTIATE_TEST_SUITE_P(Dib, PackedDepth, testing::ValuesIn(kDepths), qvtest::CaseName());

Dib Pal8WithTable(uint32_t colorsUsed, size_t stored) {
    Dib d;
    d.width = 2;
    d.height = 2;
    d.bpp = 8;
    d.colorsUsed = colorsUsed;
    d.palette = Palette(stored);
    d.bits = PackRows(2, 2, 8, {0, 1, 2, 1});
    return d;
}

// With biClrUsed below 2^bpp the pixels start right after the shorter table.
TEST(PackedDib, ShortColourTable) {
    const Bytes packed = BuildPacked(Pal8WithTable(3, 3));
    DecodedImage img;
    ASSERT_TRUE(dib::DecodePacked(packed.data(), packed.size(), &img));
    const std::vector<uint32_t> p = Palette(3);
    EXPECT_EQ(img.pixels, (std::vector<uint32_t>{p[0], p[1], p[2], p[1]}));
}

// biClrUsed 0 means the full 256 entries precede the pixels.
TEST(PackedDib, ZeroColoursUsedMeansFullTable) {
    const Bytes packed = BuildPacked(Pal8WithTable(0, 256));
    DecodedImage img;
    ASSERT_TRUE(dib::DecodePacked(packed.data(), packed.size(), &img));
    const std::vector<uint32_t> p = Palette(256);
    EXPECT_EQ(img.pixels, (std::vector<uint32_t>{p[0], p[1], p[2], p[1]}));
}

TEST(PackedDib, ColourTablePastTheDataIsRefused) {
    DecodedImage img;
    for (uint32_t colorsUsed : {0u, 300u, 0x40000000u, 0xFFFFFFFFu}) {
        const Bytes packed = BuildPacked(Pal8WithTable(colorsUsed, 3));
        EXPECT_FALSE(dib::DecodePacked(packed.data(), packed.size(), &img)) << colorsUsed;
    }
}

// Above 8 bits a table is optional; when biClrUsed declares one, the pixels follow it.
TEST(PackedDib, TableBeforeTrueColourPixelsIsSkipped) {
    Dib d;
    d.width = 2;
    d.height = 1;
    d.bpp = 24;
    d.colorsUsed = 2;
    d.palette = {0x111111, 0x222222};
    d.bits = PackRows(2, 1, 24, {0xABCDEF, 0x123456});
    const Bytes packed = BuildPacked(d);
    DecodedImage img;
    ASSERT_TRUE(dib::DecodePacked(packed.data(), packed.size(), &img));
    EXPECT_EQ(img.pixels, (std::vector<uint32_t>{0xABCDEF, 0x123456}));
}

// 16-bit pixels: 5-5-5 without masks, any valid masks after the header or inside a V4/V5 header.
TEST(PackedDib, SixteenBitLayouts) {
    struct Layout {
        uint32_t headerSize, compression;
        std::vector<uint32_t> masks;
        uint32_t white, red;
    };
    const Layout layouts[] = {
        {40, 0, {}, 0x7FFF, 0x7C00},
        {40, 3, {0xF800, 0x07E0, 0x001F}, 0xFFFF, 0xF800},
        {108, 3, {0x0F00, 0x00F0, 0x000F, 0xF000}, 0x0FFF, 0x0F00},
        {124, 3, {0xF800, 0x07E0, 0x001F}, 0xFFFF, 0xF800},
    };
    for (const Layout& l : layouts) {
        Dib d;
        d.headerSize = l.headerSize;
        d.width = 3;
        d.height = 1;
        d.bpp = 16;
        d.compression = l.compression;
        d.masks = l.masks;
        d.bits = PackRows(3, 1, 16, {l.white, l.red, 0});
        const Bytes packed = BuildPacked(d);
        DecodedImage img;
        ASSERT_TRUE(dib::DecodePacked(packed.data(), packed.size(), &img)) << l.headerSize;
        EXPECT_EQ(img.pixels, (std::vector<uint32_t>{0xFFFFFF, 0xFF0000, 0})) << l.headerSize;
    }
}

// The OS/2 core header stores its table as 3-byte entries, always 2^bpp of them in a packed DIB.
TEST(PackedDib, CoreHeader) {
    Dib d;
    d.headerSize = 12;
    d.width = 3;
    d.height = 2;
    d.bpp = 4;
    d.palette = Palette(16);
    d.bits = PackRows(3, 2, 4, {15, 0, 7, 1, 2, 3});
    const Bytes packed = BuildPacked(d);
    DecodedImage img;
    ASSERT_TRUE(dib::DecodePacked(packed.data(), packed.size(), &img));
    const std::vector<uint32_t> p = Palette(16);
    EXPECT_EQ(img.pixels, (std::vector<uint32_t>{p[15], p[0], p[7], p[1], p[2], p[3]}));
}

TEST(PackedDib, Rle8) {
    Dib d;
    d.width = 3;
    d.height = 2;
    d.bpp = 8;
    d.compression = 1;
    d.colorsUsed = 2;
    d.palette = {0x0000FF, 0x00FF00};
    d.bits = {3, 1, 0, 0, 0, 3, 0, 1, 0, 0, 0, 1};
    const Bytes packed = BuildPacked(d);
    DecodedImage img;
    ASSERT_TRUE(dib::DecodePacked(packed.data(), packed.size(), &img));
    EXPECT_EQ(img.pixels, (std::vector<uint32_t>{0x0000FF, 0x00FF00, 0x0000FF, 0x00FF00, 0x00FF00, 0x00FF00}));
}

// Resources store monochrome pictures as black then white; other pairs are colour pictures.
TEST(PackedDib, BlackWhiteTableIsReported) {
    struct Case {
        std::vector<uint32_t> palette;
        uint16_t bpp;
        bool blackWhite;
    };
    const Case cases[] = {
        {{0x000000, 0xFFFFFF}, 1, true}, {{0xFFFFFF, 0x000000}, 1, false},       {{0x000000, 0xFFFFFE}, 1, false},
        {{0x000000}, 1, false},          {{0x000000, 0xFFFFFF, 0, 0}, 2, false},
    };
    for (const Case& c : cases) {
        Dib d;
        d.width = 8;
        d.height = 1;
        d.bpp = c.bpp;
        d.colorsUsed = uint32_t(c.palette.size());
        d.palette = c.palette;
        d.bits = {0xA5, 0, 0, 0};
        const Bytes packed = BuildPacked(d);
        DecodedImage img;
        ASSERT_TRUE(dib::DecodePacked(packed.data(), packed.size(), &img));
        EXPECT_EQ(img.blackWhitePalette, c.blackWhite) << c.palette.size() << " entries, first " << c.palette[0];
    }
}

TEST(PackedDib, MalformedIsRefused) {
    Dib d = Pal8WithTable(3, 3);
    const Bytes good = BuildPacked(d);
    DecodedImage img;
    EXPECT_FALSE(dib::DecodePacked(nullptr, 0, &img));
    EXPECT_FALSE(dib::DecodePacked(good.data(), 3, &img));
    EXPECT_FALSE(dib::DecodePacked(good.data(), 39, &img));
    EXPECT_FALSE(dib::DecodePacked(good.data(), good.size() - 1, &img));
    EXPECT_FALSE(dib::DecodePacked(good.data(), good.size(), nullptr));
    // A file handed to the packed decoder starts with "BM", which is no header size.
    const Bytes file = BuildFile(d);
    EXPECT_FALSE(dib::DecodePacked(file.data(), file.size(), &img));
    // And a packed DIB is no file.
    EXPECT_FALSE(dib::DecodeFile(good.data(), good.size(), &img));
}

}  // namespace
