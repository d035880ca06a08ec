// blit_test.cpp -- BitBlt, StretchBlt and TransparentBlt: clipping, colour/monochrome conversion, scaling,
// shrinking by stretch mode, mirroring and the colour key.
#include "gdi_fixture.h"

#include <cstdlib>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

using namespace gdit;

namespace {

const COLORREF kGrey = RGB(0x40, 0x40, 0x40);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kMagenta = RGB(255, 0, 255);

// "" when every pixel of c is what expect says, else the first difference.
std::string Differences(const Canvas& c, const std::function<COLORREF(int, int)>& expect) {
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            const COLORREF got = c.At(x, y), want = expect(x, y);
            if (got != want) {
                std::ostringstream s;
                s << "at (" << x << ", " << y << ") got 0x" << std::hex << got << " want 0x" << want;
                return s.str();
            }
        }
    }
    return "";
}

// A one-row picture of the given colours.
void SetRow(const Canvas& c, std::initializer_list<COLORREF> colours) {
    int x = 0;
    for (COLORREF v : colours) c.Set(x++, 0, v);
}

struct ClipCase {
    const char* name;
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
        {"negative extents name the rectangle before the origin", 4, 3, -3, -2, 5, 4},
    };
    Canvas src(7, 5);
    FillPattern(src);
    for (const ClipCase& c : cases) {
        Canvas dst(8, 6);
        dst.Fill(kGrey);
        EXPECT_TRUE(BitBlt(dst.dc(), c.x, c.y, c.cx, c.cy, src.dc(), c.x1, c.y1, SRCCOPY)) << c.name;
        const int x0 = c.cx < 0 ? c.x + c.cx : c.x, y0 = c.cy < 0 ? c.y + c.cy : c.y;
        const int sx0 = c.cx < 0 ? c.x1 + c.cx : c.x1, sy0 = c.cy < 0 ? c.y1 + c.cy : c.y1;
        const int w = std::abs(c.cx), h = std::abs(c.cy);
        EXPECT_EQ(Differences(dst,
                              [&](int x, int y) {
                                  if (x < x0 || x >= x0 + w || y < y0 || y >= y0 + h) return kGrey;
                                  const int sx = sx0 + x - x0, sy = sy0 + y - y0;
                                  if (sx < 0 || sy < 0 || sx >= src.width() || sy >= src.height()) return kGrey;
                                  return Pattern(sx, sy);
                              }),
                  "")
            << c.name;
    }
}

TEST(GdiBitBlt, ZeroExtentCopiesNothingAndOtherRopsFail) {
    Canvas src(4, 4), dst(4, 4);
    FillPattern(src);
    dst.Fill(kGrey);
    EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, 0, 4, src.dc(), 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, 4, 0, src.dc(), 0, 0, SRCCOPY));
    const DWORD others[] = {0x008800C6 /* SRCAND */, 0x00EE0086 /* SRCPAINT */, 0x00000042 /* BLACKNESS */,
                            0x00FF0062 /* WHITENESS */, 0x00330008 /* NOTSRCCOPY */, 0x00F00021 /* PATCOPY */};
    testing::internal::CaptureStderr();
    for (DWORD rop : others) {
        EXPECT_FALSE(BitBlt(dst.dc(), 0, 0, 4, 4, src.dc(), 0, 0, rop)) << std::hex << rop;
        EXPECT_FALSE(StretchBlt(dst.dc(), 0, 0, 4, 4, src.dc(), 0, 0, 2, 2, rop)) << std::hex << rop;
    }
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(BitBlt(dst.dc(), 0, 0, 4, 4, nullptr, 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(nullptr, 0, 0, 4, 4, src.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(Differences(dst, [](int, int) { return kGrey; }), "");
}

TEST(GdiBitBlt, CopyWithinOneBitmapReadsThePictureAsItWas) {
    Canvas c(6, 1);
    FillPattern(c);
    EXPECT_TRUE(BitBlt(c.dc(), 1, 0, 5, 1, c.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(Differences(c, [](int x, int) { return Pattern(x == 0 ? 0 : x - 1, 0); }), "");
}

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
        Canvas src(2, 1), mask(2, 1, true);
        src.Set(0, 0, c.pixel);
        src.Set(1, 0, c.pixel);
        SetBkColor(src.dc(), c.sourceBk);
        // The destination's own colours play no part in this direction.
        SetBkColor(mask.dc(), c.pixel);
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
        SelectObject(paint, old);
        DeleteDC(paint);
    }
    const DWORD before = GdiObjects();
    HDC mask = CreateCompatibleDC(nullptr);
    HBITMAP maskBitmap = CreateCompatibleBitmap(mask, 5, 2);
    HGDIOBJ initial = SelectObject(mask, maskBitmap);
    HDC from = CreateCompatibleDC(mask);
    HGDIOBJ fromOld = SelectObject(from, picture);
    ASSERT_NE(fromOld, nullptr);
    EXPECT_TRUE(BitBlt(mask, 0, 0, 5, 2, from, 0, 0, SRCCOPY));
    SelectObject(from, fromOld);
    DeleteDC(from);

    const COLORREF want[2][5] = {{kWhite, kBlack, kBlack, kWhite, kWhite}, {kWhite, kWhite, kWhite, kBlack, kWhite}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(GetPixel(mask, x, y), want[y][x]) << x << "," << y;
    EXPECT_EQ(GetPixel(mask, 5, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(mask, 0, -1), CLR_INVALID);
    EXPECT_EQ(GetPixel(mask, 0, 2), CLR_INVALID);

    SelectObject(mask, initial);
    DeleteObject(maskBitmap);
    DeleteDC(mask);
    EXPECT_EQ(GdiObjects(), before);
    DeleteObject(picture);
}

TEST(GdiBitBlt, MonochromeToColourTakesTheDestinationDcsColours) {
    Canvas mono(2, 1, true), colour(2, 1);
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

    Canvas copy(2, 1, true);
    EXPECT_TRUE(BitBlt(copy.dc(), 0, 0, 2, 1, mono.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(copy.At(0, 0), kBlack);
    EXPECT_EQ(copy.At(1, 0), kWhite);
}

TEST(GdiStretchBlt, DoublingGivesExactTwoByTwoBlocks) {
    Canvas src(5, 3), dst(10, 6);
    FillPattern(src);
    EXPECT_TRUE(StretchBlt(dst.dc(), 0, 0, 10, 6, src.dc(), 0, 0, 5, 3, SRCCOPY));
    EXPECT_EQ(Differences(dst, [](int x, int y) { return Pattern(x / 2, y / 2); }), "");
}

struct ScaleCase {
    const char* name;
    int sourceWidth, destWidth, mode;
    std::vector<int> sourceOfEachDestPixel;
};

TEST(GdiStretchBlt, EachDestinationPixelTakesTheSourcePixelUnderItsCentre) {
    const ScaleCase cases[] = {
        {"3 to 5", 3, 5, BLACKONWHITE, {0, 0, 1, 2, 2}},
        {"2 to 3", 2, 3, BLACKONWHITE, {0, 1, 1}},
        {"4 to 7", 4, 7, BLACKONWHITE, {0, 0, 1, 2, 2, 3, 3}},
        {"5 to 3, deleting", 5, 3, COLORONCOLOR, {0, 2, 4}},
        {"4 to 3, deleting", 4, 3, COLORONCOLOR, {0, 2, 3}},
        {"same size", 4, 4, BLACKONWHITE, {0, 1, 2, 3}},
    };
    for (const ScaleCase& c : cases) {
        // Horizontally, then the same mapping vertically.
        Canvas row(c.sourceWidth, 1), out(c.destWidth, 1);
        FillPattern(row);
        SetStretchBltMode(out.dc(), c.mode);
        EXPECT_TRUE(StretchBlt(out.dc(), 0, 0, c.destWidth, 1, row.dc(), 0, 0, c.sourceWidth, 1, SRCCOPY));
        Canvas column(1, c.sourceWidth), outColumn(1, c.destWidth);
        FillPattern(column);
        SetStretchBltMode(outColumn.dc(), c.mode);
        EXPECT_TRUE(StretchBlt(outColumn.dc(), 0, 0, 1, c.destWidth, column.dc(), 0, 0, 1, c.sourceWidth, SRCCOPY));
        for (int i = 0; i < c.destWidth; ++i) {
            EXPECT_EQ(out.At(i, 0), Pattern(c.sourceOfEachDestPixel[i], 0)) << c.name << " pixel " << i;
            EXPECT_EQ(outColumn.At(0, i), Pattern(0, c.sourceOfEachDestPixel[i])) << c.name << " row " << i;
        }
    }
}

struct ShrinkCase {
    const char* name;
    int mode;
    std::vector<COLORREF> source;
    std::vector<COLORREF> result;
};

TEST(GdiStretchBlt, ShrinkingMergesThePixelsByStretchMode) {
    const COLORREF b = RGB(0xFF, 0x0F, 0xF0), c = RGB(0x0F, 0xFF, 0xF0), a = RGB(0xF0, 0x11, 0x22);
    const ShrinkCase cases[] = {
        {"BLACKONWHITE ANDs, keeping the darker red", BLACKONWHITE, {kWhite, kRed, kWhite, kWhite}, {kRed, kWhite}},
        {"WHITEONBLACK ORs", WHITEONBLACK, {kWhite, kRed, kWhite, kWhite}, {kWhite, kWhite}},
        {"COLORONCOLOR keeps the pixel under the centre", COLORONCOLOR, {kWhite, kRed, kRed, kWhite}, {kRed, kWhite}},
        {"each source pixel belongs where its centre falls", BLACKONWHITE, {a, b, c}, {a, RGB(0x0F, 0x0F, 0xF0)}},
    };
    for (const ShrinkCase& s : cases) {
        const int n = static_cast<int>(s.source.size()), m = static_cast<int>(s.result.size());
        Canvas src(n, 1), dst(m, 1);
        for (int i = 0; i < n; ++i) src.Set(i, 0, s.source[i]);
        SetStretchBltMode(dst.dc(), s.mode);
        EXPECT_TRUE(StretchBlt(dst.dc(), 0, 0, m, 1, src.dc(), 0, 0, n, 1, SRCCOPY)) << s.name;
        for (int i = 0; i < m; ++i) EXPECT_EQ(dst.At(i, 0), s.result[i]) << s.name << " pixel " << i;
    }

    // Both directions at once: a 2 x 2 block into one pixel.
    Canvas square(2, 2), one(1, 1);
    square.Set(0, 0, RGB(0xFF, 0xFF, 0x0F));
    square.Set(1, 0, RGB(0xFF, 0xF0, 0xFF));
    square.Set(0, 1, RGB(0x7F, 0xFF, 0xFF));
    square.Set(1, 1, RGB(0xFF, 0xFF, 0xFF));
    StretchBlt(one.dc(), 0, 0, 1, 1, square.dc(), 0, 0, 2, 2, SRCCOPY);
    EXPECT_EQ(one.At(0, 0), RGB(0x7F, 0xF0, 0x0F));
}

TEST(GdiStretchBlt, ShrinkingMergesInTheSourceFormatBeforeConverting) {
    // Monochrome: black survives (AND), then black becomes the destination's text colour.
    Canvas mono(4, 1, true), monoOut(2, 1, true), colourOut(1, 1);
    SetRow(mono, {kWhite, kWhite, kBlack, kWhite});
    StretchBlt(monoOut.dc(), 0, 0, 2, 1, mono.dc(), 0, 0, 4, 1, SRCCOPY);
    EXPECT_EQ(monoOut.At(0, 0), kWhite);
    EXPECT_EQ(monoOut.At(1, 0), kBlack);
    SetTextColor(colourOut.dc(), RGB(1, 2, 3));
    SetBkColor(colourOut.dc(), RGB(4, 5, 6));
    StretchBlt(colourOut.dc(), 0, 0, 1, 1, mono.dc(), 2, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(colourOut.At(0, 0), RGB(1, 2, 3));

    // Colour: white AND the background colour is the background colour, which then becomes white.
    const COLORREF bk = RGB(0xFE, 0xFE, 0xFE);
    Canvas colour(2, 1), mask(1, 1, true);
    SetRow(colour, {kWhite, bk});
    SetBkColor(colour.dc(), bk);
    StretchBlt(mask.dc(), 0, 0, 1, 1, colour.dc(), 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(mask.At(0, 0), kWhite);
}

TEST(GdiStretchBlt, OppositeSignsMirror) {
    Canvas src(4, 2);
    FillPattern(src);
    struct Case { const char* name; int xd, wd, xs, ws; bool mirrored; } cases[] = {
        {"negative destination width", 4, -4, 0, 4, true},
        {"negative source width", 0, 4, 4, -4, true},
        {"both negative", 4, -4, 4, -4, false},
    };
    for (const auto& c : cases) {
        Canvas dst(4, 2);
        EXPECT_TRUE(StretchBlt(dst.dc(), c.xd, 0, c.wd, 2, src.dc(), c.xs, 0, c.ws, 2, SRCCOPY)) << c.name;
        EXPECT_EQ(Differences(dst, [&](int x, int y) { return Pattern(c.mirrored ? 3 - x : x, y); }), "") << c.name;
    }
    Canvas flipped(4, 2);
    StretchBlt(flipped.dc(), 0, 2, 4, -2, src.dc(), 0, 0, 4, 2, SRCCOPY);
    EXPECT_EQ(Differences(flipped, [](int x, int y) { return Pattern(x, 1 - y); }), "");
}

TEST(GdiStretchBlt, ClipsWithoutShiftingTheMapping) {
    Canvas src(4, 1), dst(8, 1);
    FillPattern(src);
    dst.Fill(kGrey);
    // Starts 2 pixels left of the destination: what shows is the right part of the doubled picture.
    EXPECT_TRUE(StretchBlt(dst.dc(), -2, 0, 8, 1, src.dc(), 0, 0, 4, 1, SRCCOPY));
    EXPECT_EQ(Differences(dst, [](int x, int) { return x < 6 ? Pattern((x + 2) / 2, 0) : kGrey; }), "");

    // Starts 1 pixel left of the source: the doubled outside pixel leaves two destination pixels alone.
    Canvas dst2(8, 1);
    dst2.Fill(kGrey);
    EXPECT_TRUE(StretchBlt(dst2.dc(), 0, 0, 8, 1, src.dc(), -1, 0, 4, 1, SRCCOPY));
    EXPECT_EQ(Differences(dst2, [](int x, int) { return x < 2 ? kGrey : Pattern(x / 2 - 1, 0); }), "");
}

TEST(GdiCopies, CoordinatesAtTheEndsOfTheIntRange) {
    Canvas src(4, 4), dst(4, 4);
    FillPattern(src);
    dst.Fill(kGrey);
    const int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    EXPECT_TRUE(BitBlt(dst.dc(), hi, hi, hi, hi, src.dc(), 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(dst.dc(), lo, lo, lo, lo, src.dc(), hi, hi, SRCCOPY));
    EXPECT_TRUE(StretchBlt(dst.dc(), lo, lo, hi, hi, src.dc(), hi, lo, lo, hi, SRCCOPY));
    EXPECT_TRUE(StretchBlt(dst.dc(), hi, 0, lo, 4, src.dc(), 0, 0, 4, 4, SRCCOPY));
    EXPECT_FALSE(TransparentBlt(dst.dc(), 0, 0, 4, 4, src.dc(), hi, hi, hi, hi, kMagenta));
    EXPECT_TRUE(TransparentBlt(dst.dc(), lo, lo, hi, hi, src.dc(), 0, 0, 4, 4, kMagenta));
    // Only the mirrored StretchBlt reaches the bitmap: its rectangle runs from -1 for 2^31 pixels, and the
    // destination's left column takes the source's right one.
    EXPECT_EQ(Differences(dst, [](int, int y) { return Pattern(3, y); }), "");
}

TEST(GdiStretchBlt, EmptyRectangles) {
    Canvas src(4, 4), dst(4, 4);
    FillPattern(src);
    dst.Fill(kGrey);
    EXPECT_TRUE(StretchBlt(dst.dc(), 0, 0, 0, 4, src.dc(), 0, 0, 4, 4, SRCCOPY)) << "covers no pixels";
    EXPECT_TRUE(StretchBlt(dst.dc(), 0, 0, 4, 0, src.dc(), 0, 0, 4, 4, SRCCOPY));
    EXPECT_FALSE(StretchBlt(dst.dc(), 0, 0, 4, 4, src.dc(), 0, 0, 0, 4, SRCCOPY)) << "nothing to stretch from";
    EXPECT_EQ(Differences(dst, [](int, int) { return kGrey; }), "");
}

TEST(GdiTransparentBlt, LeavesOutExactlyTheKeyColour) {
    const COLORREF row[] = {kMagenta, RGB(254, 0, 255), RGB(255, 0, 254), RGB(255, 1, 255), kBlack, kWhite};
    Canvas src(6, 1), dst(6, 1);
    for (int i = 0; i < 6; ++i) src.Set(i, 0, row[i]);
    dst.Fill(kGrey);
    EXPECT_TRUE(TransparentBlt(dst.dc(), 0, 0, 6, 1, src.dc(), 0, 0, 6, 1, 0xFF00FF));
    EXPECT_EQ(dst.At(0, 0), kGrey);
    for (int i = 1; i < 6; ++i) EXPECT_EQ(dst.At(i, 0), row[i]) << i;

    // The key is a COLORREF: 0x00BBGGRR.
    Canvas src2(2, 1), dst2(2, 1);
    src2.Set(0, 0, RGB(1, 2, 3));
    src2.Set(1, 0, RGB(3, 2, 1));
    dst2.Fill(kGrey);
    EXPECT_TRUE(TransparentBlt(dst2.dc(), 0, 0, 2, 1, src2.dc(), 0, 0, 2, 1, RGB(1, 2, 3)));
    EXPECT_EQ(dst2.At(0, 0), kGrey);
    EXPECT_EQ(dst2.At(1, 0), RGB(3, 2, 1));
}

TEST(GdiTransparentBlt, ClipsTheDestinationAndStretchesByNearestPixel) {
    Canvas src(2, 2), dst(4, 4);
    FillPattern(src);
    src.Set(1, 1, kMagenta);
    dst.Fill(kGrey);
    EXPECT_TRUE(TransparentBlt(dst.dc(), -1, -1, 2, 2, src.dc(), 0, 0, 2, 2, kMagenta));
    EXPECT_EQ(dst.At(0, 0), kGrey) << "(1, 1) of the source is the key";
    EXPECT_EQ(dst.At(1, 0), kGrey);

    dst.Fill(kGrey);
    SetStretchBltMode(dst.dc(), BLACKONWHITE);  // treated as COLORONCOLOR
    EXPECT_TRUE(TransparentBlt(dst.dc(), 0, 0, 4, 4, src.dc(), 0, 0, 2, 2, kMagenta));
    EXPECT_EQ(Differences(dst, [](int x, int y) { return (x >= 2 && y >= 2) ? kGrey : Pattern(x / 2, y / 2); }), "");
}

TEST(GdiTransparentBlt, RejectsBadArguments) {
    Canvas src(4, 4), dst(4, 4);
    FillPattern(src);
    dst.Fill(kGrey);
    struct Case { const char* name; int xd, yd, wd, hd, xs, ys, ws, hs; } cases[] = {
        {"negative destination width", 4, 0, -4, 4, 0, 0, 4, 4}, {"negative source height", 0, 0, 4, 4, 0, 4, 4, -4},
        {"zero destination width", 0, 0, 0, 4, 0, 0, 4, 4},     {"zero source height", 0, 0, 4, 4, 0, 0, 4, 0},
        {"source past the right edge", 0, 0, 4, 4, 1, 0, 4, 4}, {"source above the top edge", 0, 0, 4, 4, 0, -1, 4, 4},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(TransparentBlt(dst.dc(), c.xd, c.yd, c.wd, c.hd, src.dc(), c.xs, c.ys, c.ws, c.hs, kMagenta))
            << c.name;
    }
    EXPECT_FALSE(TransparentBlt(dst.dc(), 0, 0, 4, 4, nullptr, 0, 0, 4, 4, kMagenta));
    EXPECT_FALSE(TransparentBlt(nullptr, 0, 0, 4, 4, src.dc(), 0, 0, 4, 4, kMagenta));
    EXPECT_EQ(Differences(dst, [](int, int) { return kGrey; }), "");
}

TEST(GdiTransparentBlt, ToMonochromeConvertsByTheSourceBackground) {
    Canvas src(3, 1), mask(3, 1, true);
    SetRow(src, {kWhite, kMagenta, kRed});
    mask.Set(0, 0, kBlack);
    mask.Set(1, 0, kBlack);
    mask.Set(2, 0, kWhite);
    EXPECT_TRUE(TransparentBlt(mask.dc(), 0, 0, 3, 1, src.dc(), 0, 0, 3, 1, kMagenta));
    EXPECT_EQ(mask.At(0, 0), kWhite);
    EXPECT_EQ(mask.At(1, 0), kBlack) << "left alone";
    EXPECT_EQ(mask.At(2, 0), kBlack);
}

}  // namespace
