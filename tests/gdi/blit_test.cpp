// blit_test.cpp -- BitBlt, StretchBlt and TransparentBlt: clipping, colour/monochrome conversion, scaling,
// shrinking by stretch mode, mirroring and the colour key.
#include "gdi_fixture.h"

#include <cstdlib>
#include <string>

using namespace gdit;

namespace {

// Runs the Win32 copy calls between small memory DCs and compares the destination's pixels with
// expectations computed in the test itself. A source usually gets a picture with a distinct colour
// per pixel, so a result tells which source pixel was taken, and a destination that may stay
// partly uncovered is first filled grey, so untouched pixels can be told from copied ones. Many
// tests walk a table of named cases and print the name on failure. The stretch mode and the
// colours used for conversion are DC state, so they have to be set before the copy they are meant
// to affect.
struct ClipCase {
    const char* name;
    // Arguments in BitBlt's order: destination origin, extents, then source origin. BitBlt takes
    // one pair of extents for both sides, so a negative one runs back on source and destination
    // alike.
    int x, y, cx, cy, x1, y1;
};

TEST(GdiBitBlt, CopiesExactlyAndClipsAtBothBitmapsEdges) {
    const ClipCase cases[] = {
        {"inside", 1, 1, 3, 2, 2, 1},
        {"negative destination origin", -2, -1, 4, 3, 0, 0},
        {"negative source origin", 1, 1, 4, 3, -2, -1},
        {"past the destination's right and bottom edges", 6, 4, 5, 5, 0, 0},
        {"past the source's right and bottom edges", 0, 0, 5, 5, 5, 3},
        {"larger than both", -3, -3, 20, 20, -1, -2},
        {"wholly right of the destination", 8, 0, 3, 3, 0, 0},
        {"wholly left of the source", 0, 0, 3, 3, -5, 0},
        {"negative extents run back from the origin pixel", 4, 3, -3, -2, 5, 4},
    };
    // The source is 7 x 5 and the destination 8 x 6, so a limit taken from the wrong bitmap would
    // show up as a difference.
    MemoryDC src(7, 5);
    FillPattern(src);
    for (const ClipCase& c : cases) {
        // A new destination for each case keeps pixels copied by an earlier case from hiding a
        // missing copy.
        MemoryDC dst(8, 6);
        dst.Fill(kGrey);
        EXPECT_TRUE(BitBlt(dst.dc(), c.x, c.y, c.cx, c.cy, src.dc(), c.x1, c.y1, SRCCOPY)) << c.name;
        // Turns a negative extent into the same rectangle with its top-left corner first. The
        // origin pixel itself is included, hence the + 1: x 4 with cx -3 gives x0 = 2 and covers
        // 2, 3 and 4.
        const int x0 = c.cx < 0 ? c.x + c.cx + 1 : c.x, y0 = c.cy < 0 ? c.y + c.cy + 1 : c.y;
        // The source runs back in the same way, so nothing is mirrored: x1 5 with cx -3 starts at
        // 3, and destination pixels 2, 3, 4 show source pixels 3, 4, 5.
        const int sx0 = c.cx < 0 ? c.x1 + c.cx + 1 : c.x1, sy0 = c.cy < 0 ? c.y1 + c.cy + 1 : c.y1;
        const int w = std::abs(c.cx), h = std::abs(c.cy);
        EXPECT_EQ(Differences(dst,
                              [&](int x, int y) {
                                  if (x < x0 || x >= x0 + w || y < y0 || y >= y0 + h) return kGrey;
                                  const int sx = sx0 + x - x0, sy = sy0 + y - y0;
                                  // A destination pixel whose source lies outside the source
                                  // bitmap keeps its old colour. With the copy at (1, 1) from (-2,
                                  // -1), the first pixel to change is (3, 2), which shows source
                                  // (0, 0).
                                  if (sx < 0 || sy < 0 || sx >= src.width() || sy >= src.height()) return kGrey;
                                  return Pattern(sx, sy);
                              }),
                  "")
            << c.name;
    }
}

// A zero extent is a successful copy of nothing, while a null DC on either side is a failure. All
// four calls share one destination, so the single check at the end covers them together.
TEST(GdiBitBlt, ZeroExtentCopiesNothingAndNoDcFails) {
    MemoryDC src(4, 4), dst(4, 4);
    FillPattern(src);
    dst.Fill(kGrey);
    EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, 0, 4, src.dc(), 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, 4, 0, src.dc(), 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(dst.dc(), 0, 0, 4, 4, nullptr, 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(nullptr, 0, 0, 4, 4, src.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(Differences(dst, [](int, int) { return kGrey; }), "");
}

TEST(GdiBitBlt, CopyWithinOneBitmapReadsThePictureAsItWas) {
    MemoryDC c(6, 1);
    FillPattern(c);
    // Source and destination overlap, shifted right by one. A plain left-to-right copy in place
    // would read pixels it had already overwritten and spread pixel 0 over the whole row; the
    // expected order of source pixels is 0, 0, 1, 2, 3, 4.
    EXPECT_TRUE(BitBlt(c.dc(), 1, 0, 5, 1, c.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(Differences(c, [](int x, int) { return Pattern(x == 0 ? 0 : x - 1, 0); }), "");
}

// One colour pixel and the monochrome value it must become when the source DC's background colour
// is sourceBk. The match has to be exact in all three channels.
struct MonoCase {
    const char* name;
    COLORREF sourceBk;
    COLORREF pixel;
    COLORREF mask;
};

TEST(GdiBitBlt, ColourToMonochromeIsWhiteExactlyWhereTheSourceDcsBackgroundIs) {
    const MonoCase cases[] = {
        {"white on the default background", kWhite, kWhite, kWhite},
        {"black", kWhite, kBlack, kBlack},
        {"one step off white in red", kWhite, RGB(254, 255, 255), kBlack},
        {"one step off white in green", kWhite, RGB(255, 254, 255), kBlack},
        {"one step off white in blue", kWhite, RGB(255, 255, 254), kBlack},
        {"magenta", kWhite, kMagenta, kBlack},
        {"red on a red background", kRed, kRed, kWhite},
        {"white on a red background", kRed, kWhite, kBlack},
        {"almost red on a red background", kRed, RGB(255, 0, 1), kBlack},
    };
    for (const MonoCase& c : cases) {
        MemoryDC src(2, 1), mask(2, 1, Format::Mono);
        src.Set(0, 0, c.pixel);
        src.Set(1, 0, c.pixel);
        SetBkColor(src.dc(), c.sourceBk);
        // The destination's own colours play no part in this direction.
        SetBkColor(mask.dc(), c.pixel);
        // The mask DC gets the two colours the wrong way round on purpose. Its background equals
        // the pixel, so a conversion that compared with the destination's background would give
        // white in every case and fail the black ones.
        SetTextColor(mask.dc(), c.sourceBk);
        EXPECT_TRUE(BitBlt(mask.dc(), 0, 0, 2, 1, src.dc(), 0, 0, SRCCOPY)) << c.name;
        EXPECT_EQ(mask.At(0, 0), c.mask) << c.name;
        EXPECT_EQ(mask.At(1, 0), c.mask) << c.name;
    }
}

// The stage map's collision mask, built as the game builds it: a fresh screen DC, a bitmap compatible with it
// (monochrome), and one opaque copy of the collision picture through a second memory DC.
TEST(GdiBitBlt, CollisionMaskFromAColourPicture) {
    // The collision picture, painted through a DC of its own and then let go, as an Image holds it.
    HBITMAP picture = ColourBitmap(5, 2);
    {
        HDC paint = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(paint, picture);
        SetPx(paint, 0, 0, kWhite);
        for (int x = 0; x < 5; ++x) {
            SetPx(paint, x, 0, kWhite);
            SetPx(paint, x, 1, kWhite);
        }
        SetPx(paint, 1, 0, kBlack);
        SetPx(paint, 2, 0, RGB(255, 255, 254));
        SetPx(paint, 3, 1, RGB(128, 128, 128));
        // The picture must leave this DC before another can take it, because a bitmap can be
        // selected into one memory DC at a time.
        SelectObject(paint, old);
        DeleteDC(paint);
    }
    // Counted while the picture already exists, so the picture is in both counts and must not be
    // deleted until the comparison at the end is done.
    const DWORD before = GdiObjects();
    HDC mask = CreateCompatibleDC(nullptr);
    // A new memory DC holds a 1 x 1 monochrome bitmap, and a bitmap made compatible with it is
    // monochrome too. Made from a screen DC instead, it would be a colour bitmap and the copy
    // would convert nothing.
    HBITMAP maskBitmap = CreateCompatibleBitmap(mask, 5, 2);
    HGDIOBJ initial = SelectObject(mask, maskBitmap);
    HDC from = CreateCompatibleDC(mask);
    HGDIOBJ fromOld = SelectObject(from, picture);
    // SelectObject returns null if the bitmap cannot be selected, for instance because another DC
    // still holds it; the copy below would then read the wrong bitmap.
    ASSERT_NE(fromOld, nullptr);
    EXPECT_TRUE(BitBlt(mask, 0, 0, 5, 2, from, 0, 0, SRCCOPY));
    SelectObject(from, fromOld);
    DeleteDC(from);

    // Indexed by row, then column. The source DC keeps its default white background, so the almost
    // white pixel at (2, 0) and the mid grey at (3, 1) turn black just like true black.
    const COLORREF want[2][5] = {{kWhite, kBlack, kBlack, kWhite, kWhite}, {kWhite, kWhite, kWhite, kBlack, kWhite}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(GetPixel(mask, x, y), want[y][x]) << x << "," << y;
    // These coordinates lie one pixel past the right, top and bottom edges, where GetPixel reports
    // CLR_INVALID and not a colour.
    EXPECT_EQ(GetPixel(mask, 5, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(mask, 0, -1), CLR_INVALID);
    EXPECT_EQ(GetPixel(mask, 0, 2), CLR_INVALID);

    // The initial bitmap goes back first, since a bitmap should not be deleted while a DC still
    // has it selected; otherwise the object count below could not return to its start.
    SelectObject(mask, initial);
    DeleteObject(maskBitmap);
    DeleteDC(mask);
    EXPECT_EQ(GdiObjects(), before);
    DeleteObject(picture);
}

TEST(GdiBitBlt, MonochromeToColourTakesTheDestinationDcsColours) {
    MemoryDC mono(2, 1, Format::Mono), colour(2, 1);
    mono.Set(0, 0, kBlack);
    mono.Set(1, 0, kWhite);
    // The source's own colours play no part in this direction.
    SetTextColor(mono.dc(), kRed);
    SetBkColor(mono.dc(), kMagenta);
    SetTextColor(colour.dc(), RGB(1, 2, 3));
    SetBkColor(colour.dc(), RGB(4, 5, 6));
    EXPECT_TRUE(BitBlt(colour.dc(), 0, 0, 2, 1, mono.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(colour.At(0, 0), RGB(1, 2, 3)) << "black takes the text colour";
    EXPECT_EQ(colour.At(1, 0), RGB(4, 5, 6)) << "white takes the background colour";

    // Between two monochrome bitmaps the bits pass unchanged. The source DC still has red and
    // magenta set as its colours, and they must not matter here either.
    MemoryDC copy(2, 1, Format::Mono);
    EXPECT_TRUE(BitBlt(copy.dc(), 0, 0, 2, 1, mono.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(copy.At(0, 0), kBlack);
    EXPECT_EQ(copy.At(1, 0), kWhite);
}

TEST(GdiStretchBlt, DoublingGivesExactTwoByTwoBlocks) {
    MemoryDC src(5, 3), dst(10, 6);
    FillPattern(src);
    EXPECT_TRUE(StretchBlt(dst.dc(), 0, 0, 10, 6, src.dc(), 0, 0, 5, 3, SRCCOPY));
    EXPECT_EQ(Differences(dst, [](int x, int y) { return Pattern(x / 2, y / 2); }), "");
}

// One scaling by its two widths. Entry i of sourceOfEachDestPixel is the source pixel that
// destination pixel i must show, so the list needs destWidth entries.
struct ScaleCase {
    const char* name;
    int sourceWidth, destWidth, mode;
    std::vector<int> sourceOfEachDestPixel;
};

TEST(GdiStretchBlt, EachDestinationPixelTakesTheSourcePixelUnderItsCentre) {
    const ScaleCase cases[] = {
        {"3 to 5", 3, 5, BLACKONWHITE, {0, 0, 1, 2, 2}},
        {"2 to 3: a centre on an edge takes the pixel before it", 2, 3, BLACKONWHITE, {0, 0, 1}},
        {"4 to 7", 4, 7, BLACKONWHITE, {0, 0, 1, 1, 2, 3, 3}},
        {"2 to 5", 2, 5, BLACKONWHITE, {0, 0, 0, 1, 1}},
        {"5 to 3, deleting: the last pixel of each group", 5, 3, COLORONCOLOR, {1, 2, 4}},
        {"4 to 3, deleting", 4, 3, COLORONCOLOR, {0, 2, 3}},
        {"7 to 4, deleting", 7, 4, COLORONCOLOR, {1, 3, 4, 6}},
        {"3 to 2, deleting: a centre on an edge belongs before it", 3, 2, COLORONCOLOR, {1, 2}},
        {"same size", 4, 4, BLACKONWHITE, {0, 1, 2, 3}},
    };
    for (const ScaleCase& c : cases) {
        // Horizontally, then the same mapping vertically.
        MemoryDC row(c.sourceWidth, 1), out(c.destWidth, 1);
        FillPattern(row);
        // The stretch mode is read from the destination DC, so each of the two destinations needs
        // it set.
        SetStretchBltMode(out.dc(), c.mode);
        EXPECT_TRUE(StretchBlt(out.dc(), 0, 0, c.destWidth, 1, row.dc(), 0, 0, c.sourceWidth, 1, SRCCOPY));
        MemoryDC column(1, c.sourceWidth), outColumn(1, c.destWidth);
        FillPattern(column);
        SetStretchBltMode(outColumn.dc(), c.mode);
        EXPECT_TRUE(StretchBlt(outColumn.dc(), 0, 0, 1, c.destWidth, column.dc(), 0, 0, 1, c.sourceWidth, SRCCOPY));
        // Deleting rows, Wine keeps the first row of each group rather than the last (docs/conformance.md).
        const bool rowsToo = c.destWidth >= c.sourceWidth;
        // Going from 3 to 5, pixel 1 has its centre at 1.5 * 3 / 5 = 0.9 and takes source 0, while
        // pixel 3 has it at 2.1 and takes source 2. From 2 to 3, pixel 1 falls on exactly 1.0, an
        // edge, and takes source 0.
        for (int i = 0; i < c.destWidth; ++i) {
            EXPECT_EQ(out.At(i, 0), Pattern(c.sourceOfEachDestPixel[i], 0)) << c.name << " pixel " << i;
            if (rowsToo) {
                EXPECT_EQ(outColumn.At(0, i), Pattern(0, c.sourceOfEachDestPixel[i])) << c.name << " row " << i;
            }
        }
    }
}

// A distinct colour for each of up to 4096 pixels of a row, and back.
COLORREF Numbered(int i) { return RGB(i & 0xFF, 0x40 + (i >> 8), 0x55); }
// Undoes Numbered, which splits the index over red and green because one byte would repeat after
// 256 pixels. 639 becomes red 0x7F and green 0x42, which reads back as 127 + 256 * 2. The fixed
// blue marks a numbered pixel; another blue gives -1, which matches no index.
int NumberOf(COLORREF c) { return GetBValue(c) == 0x55 ? GetRValue(c) + 256 * (GetGValue(c) - 0x40) : -1; }

// The logical screen over every client size a window can have: which source pixel each destination pixel
// shows, along both axes. Enlarging takes the pixel under the centre (an exact tie goes to the one before);
// shrinking without merging keeps the last column whose centre falls into the destination pixel, and one row
// of the group (which one differs between the layer and Wine, see docs/conformance.md).
TEST(GdiStretchBlt, TheLogicalScreenOverAnyClientSize) {
    // A source length and the lengths it is stretched to, some larger and some smaller, so both
    // formulas below are used.
    struct Axis {
        int source;
        std::vector<int> dests;
    } axes[] = {
        {640, {641, 700, 800, 960, 1000, 1024, 1280, 1366, 1920, 639, 500, 333, 320}},
        {480, {481, 600, 720, 768, 960, 1080, 479, 300, 240}},
    };
    for (const Axis& a : axes) {
        const int n = a.source;
        MemoryDC row(n, 1), column(1, n);
        for (int i = 0; i < n; ++i) {
            row.Set(i, 0, Numbered(i));
            column.Set(0, i, Numbered(i));
        }
        for (int d : a.dests) {
            MemoryDC out(d, 1), outColumn(1, d);
            SetStretchBltMode(out.dc(), COLORONCOLOR);
            SetStretchBltMode(outColumn.dc(), COLORONCOLOR);
            ASSERT_TRUE(StretchBlt(out.dc(), 0, 0, d, 1, row.dc(), 0, 0, n, 1, SRCCOPY));
            ASSERT_TRUE(StretchBlt(outColumn.dc(), 0, 0, 1, d, column.dc(), 0, 0, 1, n, SRCCOPY));
            int wrong = 0;
            for (int i = 0; i < d; ++i) {
                // Enlarging is ceil((2i + 1)n / 2d) - 1 in whole numbers: 640 to 800 at i = 2 has
                // its centre on exactly 2.0 and gives 1. Shrinking takes the last source centre
                // not beyond the pixel's right edge: 640 to 320 at i = 0 gives (1280 - 320) / 640
                // = 1, the second pixel of the pair.
                const int want = d >= n ? static_cast<int>(((2 * i + 1) * int64_t(n) + 2 * d - 1) / (2 * d) - 1)
                                        : static_cast<int>((2 * (i + 1) * int64_t(n) - d) / (2 * d));
                // Shrinking, a row is one of its group: the last (the layer) or the first (Wine).
                const int first = d >= n ? want : i == 0 ? 0 : static_cast<int>((2 * i * int64_t(n) - d) / (2 * d) + 1);
                const int got = NumberOf(out.At(i, 0)), gotColumn = NumberOf(outColumn.At(0, i));
                // Across, one answer is accepted; down, either end of the group will do, though
                // when enlarging both ends are the same pixel. The increment sits inside the
                // condition so that each mismatch is counted but just the first three are printed.
                if ((got != want || (gotColumn != want && gotColumn != first)) && ++wrong <= 3)
                    ADD_FAILURE() << n << " to " << d << ": pixel " << i << " shows " << got << " across, " << gotColumn
                                  << " down, want " << want;
            }
            EXPECT_EQ(wrong, 0) << n << " to " << d;
        }
    }
}

// Shrinking the logical screen with the default BLACKONWHITE: a single black source pixel on white ends up
// in the destination pixel its centre falls in, ceil((2j + 1) dw / 2sw) - 1, along both axes.
TEST(GdiStretchBlt, ShrinkingMergesEachSourcePixelWhereItsCentreFalls) {
    struct Axis {
        int source;
        std::vector<int> dests;
    } axes[] = {{640, {639, 500, 333, 320}}, {480, {479, 375, 240}}};
    for (const Axis& a : axes) {
        const int n = a.source;
        // Every seventh pixel, and the last: each lands on its own, at every phase of the ratio.
        std::vector<int> samples;
        for (int j = 0; j < n; j += 7) samples.push_back(j);
        // The last index is not a multiple of 7 for 640 or 480, so it is added by hand; it tests
        // the far end of the mapping.
        samples.push_back(n - 1);
        MemoryDC row(n, 1), column(1, n);
        row.Fill(kWhite);
        column.Fill(kWhite);
        for (int d : a.dests) {
            MemoryDC out(d, 1), outColumn(1, d);
            int wrong = 0;
            for (int j : samples) {
                row.Set(j, 0, kBlack);
                column.Set(0, j, kBlack);
                ASSERT_TRUE(StretchBlt(out.dc(), 0, 0, d, 1, row.dc(), 0, 0, n, 1, SRCCOPY));
                ASSERT_TRUE(StretchBlt(outColumn.dc(), 0, 0, 1, d, column.dc(), 0, 0, 1, n, SRCCOPY));
                // The pixel goes back to white as soon as both copies are made, so the next sample
                // again has a single black pixel. The outputs already hold this sample's result,
                // and the next copy overwrites them completely.
                row.Set(j, 0, kWhite);
                column.Set(0, j, kWhite);
                // The ceiling division in whole numbers: from 640 to 500, source 7 has its centre
                // at 7.5 * 500 / 640 = 5.86, and (7500 + 1279) / 1280 - 1 gives 5.
                const int want = static_cast<int>(((2 * j + 1) * int64_t(d) + 2 * n - 1) / (2 * n) - 1);
                for (int i = 0; i < d; ++i) {
                    const bool across = out.At(i, 0) == kBlack, down = outColumn.At(0, i) == kBlack;
                    // Checks both ways: the black pixel must appear at want, so merging may not
                    // lose it, and it must appear nowhere else.
                    if ((across != (i == want) || down != (i == want)) && ++wrong <= 3)
                        ADD_FAILURE() << n << " to " << d << ": source " << j << " shows at " << i
                                      << (across ? " across" : "") << (down ? " down" : "") << ", want only " << want;
                }
            }
            EXPECT_EQ(wrong, 0) << n << " to " << d;
        }
    }
}

// The lengths of source and result are the two widths of the stretch, so a case needs no separate
// sizes.
struct ShrinkCase {
    const char* name;
    int mode;
    std::vector<COLORREF> source;
    std::vector<COLORREF> result;
};

TEST(GdiStretchBlt, ShrinkingMergesThePixelsByStretchMode) {
    // Chosen so that merging leaves a colour unlike either input: a AND b is (0xF0, 0x01, 0x20).
    // In the 3 to 2 case, b's centre falls on the edge between the two results and so merges with
    // a, leaving c alone.
    const COLORREF b = RGB(0xFF, 0x0F, 0xF0), c = RGB(0x0F, 0xFF, 0xF0), a = RGB(0xF0, 0x11, 0x22);
    const ShrinkCase cases[] = {
        {"BLACKONWHITE ANDs, keeping the darker red", BLACKONWHITE, {kWhite, kRed, kWhite, kWhite}, {kRed, kWhite}},
        {"WHITEONBLACK ORs", WHITEONBLACK, {kWhite, kRed, kWhite, kWhite}, {kWhite, kWhite}},
        {"COLORONCOLOR keeps the pixel under the centre", COLORONCOLOR, {kWhite, kRed, kRed, kWhite}, {kRed, kWhite}},
        {"each source pixel belongs where its centre falls, on an edge to the pixel before",
         BLACKONWHITE,
         {a, b, c},
         {RGB(0xF0, 0x01, 0x20), c}},
    };
    for (const ShrinkCase& s : cases) {
        const int n = static_cast<int>(s.source.size()), m = static_cast<int>(s.result.size());
        MemoryDC src(n, 1), dst(m, 1);
        for (int i = 0; i < n; ++i) src.Set(i, 0, s.source[i]);
        SetStretchBltMode(dst.dc(), s.mode);
        EXPECT_TRUE(StretchBlt(dst.dc(), 0, 0, m, 1, src.dc(), 0, 0, n, 1, SRCCOPY)) << s.name;
        for (int i = 0; i < m; ++i) EXPECT_EQ(dst.At(i, 0), s.result[i]) << s.name << " pixel " << i;
    }

    // Both directions at once: each 2 x 2 block into one pixel.
    MemoryDC square(4, 4), half(2, 2);
    square.Fill(kWhite);
    // This pixel and the next lie in the same 2 x 2 block but in different rows and columns, so
    // the expected (0x7F, 0xF0, 0xFF) needs merging along both axes. The blocks left all white
    // must stay white.
    square.Set(1, 1, RGB(0xFF, 0xF0, 0xFF));
    square.Set(0, 1, RGB(0x7F, 0xFF, 0xFF));
    square.Set(2, 3, RGB(0x0F, 0xFF, 0xF0));
    StretchBlt(half.dc(), 0, 0, 2, 2, square.dc(), 0, 0, 4, 4, SRCCOPY);
    EXPECT_EQ(half.At(0, 0), RGB(0x7F, 0xF0, 0xFF));
    EXPECT_EQ(half.At(1, 0), kWhite);
    EXPECT_EQ(half.At(0, 1), kWhite);
    EXPECT_EQ(half.At(1, 1), RGB(0x0F, 0xFF, 0xF0));
}

TEST(GdiStretchBlt, ShrinkingAMonochromePictureMergesBeforeConverting) {
    // Monochrome: black survives (AND), then black becomes the destination's text colour.
    MemoryDC mono(4, 1, Format::Mono), monoOut(2, 1, Format::Mono), colourOut(1, 1);
    SetRow(mono, {kWhite, kWhite, kBlack, kWhite});
    StretchBlt(monoOut.dc(), 0, 0, 2, 1, mono.dc(), 0, 0, 4, 1, SRCCOPY);
    EXPECT_EQ(monoOut.At(0, 0), kWhite);
    EXPECT_EQ(monoOut.At(1, 0), kBlack);
    SetTextColor(colourOut.dc(), RGB(1, 2, 3));
    SetBkColor(colourOut.dc(), RGB(4, 5, 6));
    // Starts at source pixel 2 and merges a black and a white pixel into one. Black wins and
    // becomes the text colour (1, 2, 3); converting first and then ANDing the two colours would
    // give (0, 0, 2).
    StretchBlt(colourOut.dc(), 0, 0, 1, 1, mono.dc(), 2, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(colourOut.At(0, 0), RGB(1, 2, 3));
}

TEST(GdiStretchBlt, OppositeSignsMirror) {
    MemoryDC src(4, 2);
    FillPattern(src);
    struct Case {
        const char* name;
        // Destination start and width, then source start and width. The picture is mirrored when
        // the signs of the widths differ; two negative widths cancel out.
        int xd, wd, xs, ws;
        bool mirrored;
    } cases[] = {
        // A negative extent runs back from the origin pixel, so 3 and -4 cover pixels 3, 2, 1 and 0.
        {"negative destination width", 3, -4, 0, 4, true},
        {"negative source width", 0, 4, 3, -4, true},
        {"both negative", 3, -4, 3, -4, false},
    };
    for (const auto& c : cases) {
        MemoryDC dst(4, 2);
        EXPECT_TRUE(StretchBlt(dst.dc(), c.xd, 0, c.wd, 2, src.dc(), c.xs, 0, c.ws, 2, SRCCOPY)) << c.name;
        EXPECT_EQ(Differences(dst, [&](int x, int y) { return Pattern(c.mirrored ? 3 - x : x, y); }), "") << c.name;
    }
    MemoryDC flipped(4, 2);
    // Height -2 from row 1 covers rows 1 and 0, so source row 0 lands on row 1 and the picture is
    // upside down.
    StretchBlt(flipped.dc(), 0, 1, 4, -2, src.dc(), 0, 0, 4, 2, SRCCOPY);
    EXPECT_EQ(Differences(flipped, [](int x, int y) { return Pattern(x, 1 - y); }), "");
}

TEST(GdiStretchBlt, ClipsWithoutShiftingTheMapping) {
    MemoryDC src(4, 1), dst(8, 1);
    FillPattern(src);
    dst.Fill(kGrey);
    // Starts 2 pixels left of the destination: what shows is the right part of the doubled picture.
    EXPECT_TRUE(StretchBlt(dst.dc(), -2, 0, 8, 1, src.dc(), 0, 0, 4, 1, SRCCOPY));
    // Destination pixel 0 is the third pixel of the stretched picture and shows source 1. The
    // picture ends after pixel 5, which shows source 3, so 6 and 7 stay grey.
    EXPECT_EQ(Differences(dst, [](int x, int) { return x < 6 ? Pattern((x + 2) / 2, 0) : kGrey; }), "");

    // Starts 1 pixel left of the source: the doubled outside pixel leaves two destination pixels alone.
    MemoryDC dst2(8, 1);
    dst2.Fill(kGrey);
    EXPECT_TRUE(StretchBlt(dst2.dc(), 0, 0, 8, 1, src.dc(), -1, 0, 4, 1, SRCCOPY));
    // Pixels 0 and 1 belong to source pixel -1, which does not exist, and pixel 2 is the first to
    // show source 0. Source 3 does not appear, because the four source pixels asked for are -1 to
    // 2.
    EXPECT_EQ(Differences(dst2, [](int x, int) { return x < 2 ? kGrey : Pattern(x / 2 - 1, 0); }), "");
}

// A zero destination width or height succeeds without drawing, as it does for BitBlt, even though
// the source rectangle is not empty.
TEST(GdiStretchBlt, AnEmptyDestinationCoversNoPixels) {
    MemoryDC src(4, 4), dst(4, 4);
    FillPattern(src);
    dst.Fill(kGrey);
    EXPECT_TRUE(StretchBlt(dst.dc(), 0, 0, 0, 4, src.dc(), 0, 0, 4, 4, SRCCOPY)) << "covers no pixels";
    EXPECT_TRUE(StretchBlt(dst.dc(), 0, 0, 4, 0, src.dc(), 0, 0, 4, 4, SRCCOPY));
    EXPECT_EQ(Differences(dst, [](int, int) { return kGrey; }), "");
}

// Over every edge and corner of the destination, a copy shows exactly the part of the same copy made where
// nothing clips: clipping never shifts which source pixel a destination pixel takes.
TEST(GdiCopies, ClippingAtEveryEdgeKeepsTheMapping) {
    struct Edge {
        const char* name;
        int x, y;
    } edges[] = {
        {"left", -3, 1},
        {"right", 6, 1},
        {"top", 1, -3},
        {"bottom", 1, 4},
        {"top-left corner", -3, -3},
        {"bottom-right corner", 6, 4},
        {"top-right corner", 5, -2},
        {"bottom-left", -2, 3},
    };
    // The values index names and bound the loop below, so a new call has to be added at the same
    // position in both lists.
    enum Call { kBitBlt, kStretch, kKeyed, kKeyedStretch };
    const char* names[] = {"BitBlt", "StretchBlt 3 to 5", "TransparentBlt", "TransparentBlt 3 to 5"};
    MemoryDC src(3, 3);
    FillPattern(src);
    // The key in the middle gives the keyed copies a hole, so clipping must keep the hole in place
    // too; the other two calls copy it as an ordinary colour.
    src.Set(1, 1, kMagenta);
    // Makes the same call at any position on any DC, so the clipped copy and its reference differ
    // in position and bitmap size alone. The default branch serves both keyed calls, which w tells
    // apart.
    const auto copy = [&](HDC dc, int x, int y, int call) {
        const int w = (call == kStretch || call == kKeyedStretch) ? 5 : 3;
        switch (call) {
            case kBitBlt: return BitBlt(dc, x, y, 3, 3, src.dc(), 0, 0, SRCCOPY);
            case kStretch: return StretchBlt(dc, x, y, w, w, src.dc(), 0, 0, 3, 3, SRCCOPY);
            default: return TransparentBlt(dc, x, y, w, w, src.dc(), 0, 0, 3, 3, kMagenta);
        }
    };
    // Wide enough that nothing clips in the larger bitmap: the lowest start is -3 + 6 = 3, and the
    // furthest end is 6 + 6 + 5 = 17 of 20 across and 4 + 6 + 5 = 15 of 18 down.
    const int margin = 6;
    for (int call = kBitBlt; call <= kKeyedStretch; ++call) {
        for (const Edge& e : edges) {
            MemoryDC whole(8 + 2 * margin, 6 + 2 * margin), dst(8, 6);
            whole.Fill(kGrey);
            dst.Fill(kGrey);
            ASSERT_TRUE(copy(whole.dc(), e.x + margin, e.y + margin, call));
            EXPECT_TRUE(copy(dst.dc(), e.x, e.y, call)) << names[call] << " " << e.name;
            EXPECT_EQ(Differences(dst, [&](int x, int y) { return whole.At(x + margin, y + margin); }), "")
                << names[call] << " over the " << e.name;
        }
    }
}

TEST(GdiTransparentBlt, LeavesOutExactlyTheKeyColour) {
    // The three colours after the key each miss it by one step in a single channel, so a
    // comparison with any tolerance, or one that skips a channel, would drop one of them.
    const COLORREF row[] = {kMagenta, RGB(254, 0, 255), RGB(255, 0, 254), RGB(255, 1, 255), kBlack, kWhite};
    MemoryDC src(6, 1), dst(6, 1);
    for (int i = 0; i < 6; ++i) src.Set(i, 0, row[i]);
    dst.Fill(kGrey);
    EXPECT_TRUE(TransparentBlt(dst.dc(), 0, 0, 6, 1, src.dc(), 0, 0, 6, 1, 0xFF00FF));
    EXPECT_EQ(dst.At(0, 0), kGrey);
    for (int i = 1; i < 6; ++i) EXPECT_EQ(dst.At(i, 0), row[i]) << i;

    // The key is a COLORREF: 0x00BBGGRR.
    MemoryDC src2(2, 1), dst2(2, 1);
    // Magenta reads the same with red and blue swapped, so it cannot show the byte order. These
    // two pixels are each other's swap: a key read the wrong way round would leave out the second
    // and copy the first.
    src2.Set(0, 0, RGB(1, 2, 3));
    src2.Set(1, 0, RGB(3, 2, 1));
    dst2.Fill(kGrey);
    EXPECT_TRUE(TransparentBlt(dst2.dc(), 0, 0, 2, 1, src2.dc(), 0, 0, 2, 1, RGB(1, 2, 3)));
    EXPECT_EQ(dst2.At(0, 0), kGrey);
    EXPECT_EQ(dst2.At(1, 0), RGB(3, 2, 1));
}

TEST(GdiTransparentBlt, ClipsTheDestinationAndStretchesByNearestPixel) {
    MemoryDC src(2, 2), dst(4, 4);
    FillPattern(src);
    src.Set(1, 1, kMagenta);
    dst.Fill(kGrey);
    // Just source pixel (1, 1) falls inside the destination, at (0, 0), and it is the key, so the
    // call succeeds and changes nothing.
    EXPECT_TRUE(TransparentBlt(dst.dc(), -1, -1, 2, 2, src.dc(), 0, 0, 2, 2, kMagenta));
    EXPECT_EQ(dst.At(0, 0), kGrey) << "(1, 1) of the source is the key";
    EXPECT_EQ(dst.At(1, 0), kGrey);

    dst.Fill(kGrey);
    SetStretchBltMode(dst.dc(), BLACKONWHITE);  // treated as COLORONCOLOR
    EXPECT_TRUE(TransparentBlt(dst.dc(), 0, 0, 4, 4, src.dc(), 0, 0, 2, 2, kMagenta));
    // The key pixel at source (1, 1) grows into the 2 x 2 block from (2, 2), which stays grey as a
    // whole.
    EXPECT_EQ(Differences(dst, [](int x, int y) { return (x >= 2 && y >= 2) ? kGrey : Pattern(x / 2, y / 2); }), "");

    // Enlarging by a ratio that is not whole picks the pixels StretchBlt picks.
    MemoryDC row(4, 1), wide(7, 1);
    FillPattern(row);
    wide.Fill(kGrey);
    EXPECT_TRUE(TransparentBlt(wide.dc(), 0, 0, 7, 1, row.dc(), 0, 0, 4, 1, kMagenta));
    // The same list as the 4 to 7 case of the StretchBlt test above; the two have to agree.
    const int want[7] = {0, 0, 1, 1, 2, 3, 3};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(wide.At(i, 0), Pattern(want[i], 0)) << "pixel " << i;
}

// Unlike StretchBlt, which mirrors on opposite signs, TransparentBlt refuses a negative extent on
// either side. The rejected calls share one destination, and the last check shows that none of
// them drew before failing.
TEST(GdiTransparentBlt, RejectsMirroringAndMissingDcs) {
    MemoryDC src(4, 4), dst(4, 4);
    FillPattern(src);
    dst.Fill(kGrey);
    struct Case {
        const char* name;
        int xd, yd, wd, hd, xs, ys, ws, hs;
    } cases[] = {
        {"negative destination width", 4, 0, -4, 4, 0, 0, 4, 4},
        {"negative source height", 0, 0, 4, 4, 0, 4, 4, -4},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(TransparentBlt(dst.dc(), c.xd, c.yd, c.wd, c.hd, src.dc(), c.xs, c.ys, c.ws, c.hs, kMagenta))
            << c.name;
    }
    EXPECT_FALSE(TransparentBlt(dst.dc(), 0, 0, 4, 4, nullptr, 0, 0, 4, 4, kMagenta));
    EXPECT_FALSE(TransparentBlt(nullptr, 0, 0, 4, 4, src.dc(), 0, 0, 4, 4, kMagenta));
    EXPECT_EQ(Differences(dst, [](int, int) { return kGrey; }), "");
}

}  // namespace
