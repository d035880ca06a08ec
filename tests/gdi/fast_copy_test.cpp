// fast_copy_test.cpp -- the fast copies (unscaled, whole-factor stretches, keyed sprites pixel by pixel and wider
// keyed copies over cached runs, colour to mask) give exactly the pixels of the general engine, on the cases where
// they could part: ratios, clipping at every edge, negative extents, mirroring, odd widths and offsets, and a
// picture written after a keyed copy.
#include "gdi_fixture.h"

#include "gdi/blit.h"

#include <sstream>
#include <string>

using namespace gdit;

namespace {

enum class Call { Bit, Stretch, Transparent };

struct CopyCase {
    const char* name;
    Call call;
    int dstW, dstH;
    Format dstFormat;
    int x, y, w, h;
    int sx, sy, sw, sh;
};

// A source with a distinct colour per pixel and key-coloured runs of every length, at odd places, some touching
// the edges; row 5 is one opaque run as wide as the picture.
void FillSource(const MemoryDC& c) {
    FillPattern(c);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (y != 5 && ((x * 7 + y * 3) % 11 < 4 || x == 0 || (y == 2 && x > 5))) c.Set(x, y, kKey);
}

// A destination that shows which pixels a copy left alone.
void FillDest(const MemoryDC& c) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) c.Set(x, y, RGB(0x10 + x, 0x20, 0x30 + y));
}

std::string FirstDifference(const MemoryDC& a, const MemoryDC& b) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.At(x, y) != b.At(x, y)) {
                std::ostringstream s;
                s << "at (" << x << ", " << y << ") fast 0x" << std::hex << a.At(x, y) << " general 0x" << b.At(x, y);
                return s.str();
            }
        }
    }
    return "";
}

gdi::CopyRequest RequestFor(const CopyCase& c, HDC dest) {
    gdi::Combine combine = gdi::Combine::Nearest;
    if (c.call == Call::Stretch && GetStretchBltMode(dest) == BLACKONWHITE) combine = gdi::Combine::And;
    if (c.call == Call::Stretch && GetStretchBltMode(dest) == WHITEONBLACK) combine = gdi::Combine::Or;
    const bool keyed = c.call == Call::Transparent;
    return gdi::CopyRequest{c.x, c.y, c.w, c.h, c.sx, c.sy, c.sw, c.sh, combine, keyed, keyed ? 0xFF00FFu : 0u};
}

void Run(const CopyCase& c, const MemoryDC& dst, const MemoryDC& src) {
    switch (c.call) {
        case Call::Bit: BitBlt(dst.dc(), c.x, c.y, c.w, c.h, src.dc(), c.sx, c.sy, SRCCOPY); break;
        case Call::Stretch: StretchBlt(dst.dc(), c.x, c.y, c.w, c.h, src.dc(), c.sx, c.sy, c.sw, c.sh, SRCCOPY); break;
        case Call::Transparent:
            TransparentBlt(dst.dc(), c.x, c.y, c.w, c.h, src.dc(), c.sx, c.sy, c.sw, c.sh, kKey);
            break;
    }
}

// The call as the game makes it, against the general engine on a second destination of the same content.
std::string Compare(const CopyCase& c, const MemoryDC& src) {
    MemoryDC fast(c.dstW, c.dstH, c.dstFormat), general(c.dstW, c.dstH, c.dstFormat);
    if (c.dstFormat == Format::Colour) {
        FillDest(fast);
        FillDest(general);
    }
    Run(c, fast, src);
    gdi::CopyGeneral(gdi::LiveDc(general.dc()), gdi::LiveDc(src.dc()), RequestFor(c, general.dc()));
    return FirstDifference(fast, general);
}

TEST(GdiFastCopy, SamePixelsAsTheGeneralEngine) {
    const CopyCase cases[] = {
        {"unscaled inside", Call::Bit, 20, 14, Format::Colour, 2, 3, 9, 7, 1, 1, 9, 7},
        {"unscaled past every edge", Call::Bit, 20, 14, Format::Colour, -3, -2, 40, 30, -1, -4, 40, 30},
        {"unscaled, negative extents", Call::Bit, 20, 14, Format::Colour, 12, 9, -7, -5, 10, 8, -7, -5},
        {"unscaled odd width at an odd offset", Call::Bit, 21, 13, Format::Colour, 5, 1, 13, 3, 2, 0, 13, 3},
        {"unscaled whole rows of one width", Call::Bit, 29, 14, Format::Colour, 0, 2, 29, 9, 0, 1, 29, 9},
        {"unscaled whole rows past the bottom", Call::Bit, 29, 10, Format::Colour, 0, 3, 29, 12, 0, 0, 29, 12},
        {"stretch one to one", Call::Stretch, 20, 14, Format::Colour, 0, 0, 13, 9, 0, 0, 13, 9},
        {"stretch 2x", Call::Stretch, 40, 30, Format::Colour, 0, 0, 26, 18, 0, 0, 13, 9},
        {"stretch 2x from an odd source", Call::Stretch, 40, 30, Format::Colour, 1, 2, 26, 18, 3, 1, 13, 9},
        {"stretch 3x, clipped mid-block at every edge", Call::Stretch, 35, 25, Format::Colour, -4, -5, 39, 36, 0, 0, 13,
         12},
        {"stretch 4x with the source off its left and top", Call::Stretch, 40, 30, Format::Colour, 0, 0, 52, 36, -2, -3,
         13, 9},
        {"stretch 5x by 2x", Call::Stretch, 64, 30, Format::Colour, 3, 1, 65, 18, 0, 0, 13, 9},
        {"stretch 2x with both extents negative", Call::Stretch, 40, 30, Format::Colour, 30, 20, -26, -18, 13, 9, -13,
         -9},
        {"stretch 2x mirrored", Call::Stretch, 40, 30, Format::Colour, 30, 0, -26, 18, 0, 0, 13, 9},
        {"stretch 3 to 7, not whole", Call::Stretch, 40, 30, Format::Colour, 0, 0, 28, 21, 0, 0, 12, 9},
        {"shrink by 2", Call::Stretch, 20, 14, Format::Colour, 0, 0, 6, 4, 0, 0, 12, 8},
        {"stretch 2x past the source's right edge", Call::Stretch, 40, 30, Format::Colour, 0, 0, 30, 20, 8, 5, 15, 10},
        {"keyed inside", Call::Transparent, 20, 14, Format::Colour, 3, 2, 11, 9, 1, 0, 11, 9},
        {"keyed off the destination's left and top", Call::Transparent, 20, 14, Format::Colour, -5, -3, 13, 12, 0, 0,
         13, 12},
        {"keyed off the destination's right and bottom", Call::Transparent, 20, 14, Format::Colour, 12, 8, 13, 12, 0, 0,
         13, 12},
        {"keyed from the middle of runs", Call::Transparent, 20, 14, Format::Colour, 4, 4, 5, 3, 3, 1, 5, 3},
        {"keyed, the whole picture", Call::Transparent, 40, 14, Format::Colour, 1, 0, 29, 12, 0, 0, 29, 12},
        {"keyed and stretched", Call::Transparent, 40, 30, Format::Colour, 0, 0, 26, 24, 0, 0, 13, 12},
        {"to a mask inside", Call::Bit, 37, 5, Format::Mono, 0, 0, 13, 5, 0, 0, 13, 5},
        {"to a mask at an odd offset", Call::Bit, 37, 5, Format::Mono, 3, 1, 13, 4, 0, 0, 13, 4},
        {"to a mask across bytes", Call::Bit, 37, 5, Format::Mono, 7, 0, 30, 5, -10, 2, 30, 5},
        {"to a mask, stretched", Call::Stretch, 37, 12, Format::Mono, 0, 0, 26, 10, 0, 0, 13, 5},
    };
    MemoryDC src(29, 12);
    FillSource(src);
    // White where the source DC's background colour is, so that a mask gets both colours.
    SetBkColor(src.dc(), Pattern(4, 4));
    for (const CopyCase& c : cases) EXPECT_EQ(Compare(c, src), "") << c.name;

    // Keyed copies wider than a sprite go by the cached runs instead of comparing every pixel.
    const CopyCase wide[] = {
        {"keyed wide, inside", Call::Transparent, 120, 14, Format::Colour, 3, 2, 90, 9, 5, 1, 90, 9},
        {"keyed wide, off the destination's edges", Call::Transparent, 80, 10, Format::Colour, -7, -3, 100, 12, 0, 0,
         100, 12},
        {"keyed wide, from the middle of runs", Call::Transparent, 120, 14, Format::Colour, 1, 1, 67, 5, 31, 3, 67, 5},
    };
    MemoryDC wideSrc(100, 12);
    FillSource(wideSrc);
    for (const CopyCase& c : wide) EXPECT_EQ(Compare(c, wideSrc), "") << c.name;

    // Unscaled rows of 32 pixels and more go in 128-byte steps, the rest of a row after them.
    const CopyCase rows[] = {
        {"unscaled 32 wide", Call::Bit, 120, 14, Format::Colour, 3, 1, 32, 11, 17, 0, 32, 11},
        {"unscaled 67 wide from the middle", Call::Bit, 120, 14, Format::Colour, 50, 2, 67, 10, 31, 1, 67, 10},
        {"unscaled 100 wide, clipped at every edge", Call::Bit, 90, 10, Format::Colour, -5, -1, 100, 12, 0, 0, 100, 12},
    };
    for (const CopyCase& c : rows) EXPECT_EQ(Compare(c, wideSrc), "") << c.name;
    // Every width from one step to past two, at every place within the destination's 32-byte lines: the steps
    // between the first and the last start on a line, so each remainder comes up.
    for (int w = 32; w <= 72; ++w) {
        for (int x = 0; x < 8; ++x) {
            const CopyCase c = {"unscaled", Call::Bit, 90, 4, Format::Colour, x, 0, w, 4, 100 - w, 3, w, 4};
            EXPECT_EQ(Compare(c, wideSrc), "") << "unscaled " << w << " wide at " << x;
        }
    }
    // A longer row's steps between the first and the last are taken from both ends toward the middle: an odd and
    // an even number of them, from two to seven, each at every place within the destination's lines.
    MemoryDC longSrc(260, 6);
    FillSource(longSrc);
    for (int w : {96, 127, 128, 161, 192, 200, 224, 250}) {
        for (int x = 0; x < 8; ++x) {
            const CopyCase c = {"unscaled", Call::Bit, 262, 5, Format::Colour, x, 1, w, 4, 259 - w, 1, w, 4};
            EXPECT_EQ(Compare(c, longSrc), "") << "unscaled " << w << " wide at " << x;
        }
    }
    // Sprites up to 64 wide go a whole number of 8-pixel blocks a row, the last ending at the row's end: every
    // block count, widths on and off a block's end, clipped to a few pixels at each side.
    const CopyCase narrow[] = {
        {"keyed 7 wide", Call::Transparent, 120, 14, Format::Colour, 3, 2, 7, 9, 5, 1, 7, 9},
        {"keyed 8 wide", Call::Transparent, 120, 14, Format::Colour, 3, 2, 8, 9, 5, 1, 8, 9},
        {"keyed 9 wide", Call::Transparent, 120, 14, Format::Colour, 3, 2, 9, 9, 5, 1, 9, 9},
        {"keyed 16 wide", Call::Transparent, 120, 14, Format::Colour, 0, 0, 16, 12, 0, 0, 16, 12},
        {"keyed 23 wide", Call::Transparent, 120, 14, Format::Colour, 1, 1, 23, 11, 7, 0, 23, 11},
        {"keyed 32 wide", Call::Transparent, 120, 14, Format::Colour, 50, 1, 32, 11, 32, 0, 32, 11},
        {"keyed 33 wide", Call::Transparent, 120, 14, Format::Colour, 51, 2, 33, 10, 31, 1, 33, 10},
        {"keyed 47 wide", Call::Transparent, 120, 14, Format::Colour, 2, 0, 47, 12, 13, 0, 47, 12},
        {"keyed 63 wide", Call::Transparent, 120, 14, Format::Colour, 9, 3, 63, 8, 37, 2, 63, 8},
        {"keyed 64 wide", Call::Transparent, 120, 14, Format::Colour, 56, 0, 64, 12, 36, 0, 64, 12},
        {"keyed 40 wide, 3 left after clipping at the left", Call::Transparent, 120, 14, Format::Colour, -37, 0, 40, 12,
         0, 0, 40, 12},
        {"keyed 40 wide, 11 left after clipping at the right", Call::Transparent, 120, 14, Format::Colour, 109, -2, 40,
         12, 0, 0, 40, 12},
    };
    for (const CopyCase& c : narrow) EXPECT_EQ(Compare(c, wideSrc), "") << c.name;
    // Doubling writes two rows a pass: odd widths, each side clipped mid-block, down to a row or column of one.
    const CopyCase doubled[] = {
        {"stretch 2x, 100 wide", Call::Stretch, 230, 30, Format::Colour, 5, 1, 200, 24, 0, 0, 100, 12},
        {"stretch 2x, clipped mid-block at every edge", Call::Stretch, 150, 21, Format::Colour, -3, -1, 200, 24, 0, 0,
         100, 12},
        {"stretch 2x, one destination row and column", Call::Stretch, 150, 21, Format::Colour, -1, 20, 2, 24, 7, 0, 1,
         12},
        {"stretch 2x, 17 and 31 source pixels", Call::Stretch, 100, 30, Format::Colour, 1, 0, 62, 30, 3, 0, 31, 15},
        {"stretch 2x, 9 wide", Call::Stretch, 100, 30, Format::Colour, 1, 1, 18, 20, 3, 2, 9, 10},
    };
    for (const CopyCase& c : doubled) EXPECT_EQ(Compare(c, wideSrc), "") << c.name;
}

TEST(GdiFastCopy, KeyedCopyFollowsThePictureAfterItIsWritten) {
    // Wide enough to go by the cached runs.
    MemoryDC src(100, 12);
    FillSource(src);
    const CopyCase sprite = {"picture", Call::Transparent, 110, 14, Format::Colour, 2, 1, 100, 12, 0, 0, 100, 12};
    ASSERT_EQ(Compare(sprite, src), "");
    // Each kind of write: a fill over a keyed run, a key over an opaque pixel, a copy into the picture, a text.
    src.Set(1, 0, RGB(1, 2, 3));
    EXPECT_EQ(Compare(sprite, src), "") << "after a pixel was set";
    src.Set(5, 5, kKey);
    EXPECT_EQ(Compare(sprite, src), "") << "after a pixel became the key";
    MemoryDC patch(4, 4);
    patch.Fill(RGB(9, 8, 7));
    BitBlt(src.dc(), 0, 0, 4, 4, patch.dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(Compare(sprite, src), "") << "after a copy into it";
    SetBkMode(src.dc(), OPAQUE);
    TextOutA(src.dc(), 0, 0, "W", 1);
    EXPECT_EQ(Compare(sprite, src), "") << "after a text";
    MemoryDC keyed(100, 12);
    keyed.Fill(kKey);
    TransparentBlt(src.dc(), 0, 0, 100, 12, keyed.dc(), 0, 0, 100, 12, kKey);
    EXPECT_EQ(Compare(sprite, src), "") << "after a keyed copy of nothing but key into it";
    BitBlt(src.dc(), 0, 0, 100, 12, keyed.dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(Compare(sprite, src), "") << "after it became all key";
}

}  // namespace
