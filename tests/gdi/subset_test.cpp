// subset_test.cpp -- where the layer goes its own way and the system (as Wine runs it) does not: the calls
// and arguments the subset refuses, and choices no Windows program of ours relies on. Linux only; each is
// listed with its cause in docs/conformance.md.
#include "gdi_fixture.h"

#include <limits>

using namespace gdit;

namespace {

// Exercises the GDI layer through its Win32 calls, on small memory bitmaps and on bare handles.
// The copying tests mostly give the source a known pattern and the destination plain grey, make
// the calls, then compare the destination with the colour expected at each pixel, so a refused
// call must both return FALSE and leave the grey intact. The other tests follow handles through
// creation, selection and deletion, or check what a setter returns when it refuses a value. Object
// counts are compared with a starting value, not with fixed totals.
TEST(GdiSubset, RasterOperationsOtherThanSrccopyFail) {
    MemoryDC src(4, 4), dst(4, 4);
    FillPattern(src);
    dst.Fill(kGrey);
    const DWORD others[] = {0x008800C6 /* SRCAND */,    0x00EE0086 /* SRCPAINT */,   0x00000042 /* BLACKNESS */,
                            0x00FF0062 /* WHITENESS */, 0x00330008 /* NOTSRCCOPY */, 0x00F00021 /* PATCOPY */};
    // Whatever the refused calls print is captured and dropped, to keep it out of the test log;
    // only the results and the pixels are judged.
    testing::internal::CaptureStderr();
    for (DWORD rop : others) {
        EXPECT_FALSE(BitBlt(dst.dc(), 0, 0, 4, 4, src.dc(), 0, 0, rop)) << std::hex << rop;
        EXPECT_FALSE(StretchBlt(dst.dc(), 0, 0, 4, 4, src.dc(), 0, 0, 2, 2, rop)) << std::hex << rop;
    }
    testing::internal::GetCapturedStderr();
    // One comparison after the loop is enough, because nothing restores the grey between the
    // calls.
    EXPECT_EQ(Differences(dst, [](int, int) { return kGrey; }), "");
}

TEST(GdiSubset, AStretchFromAnEmptySourceFails) {
    MemoryDC src(4, 4), dst(4, 4);
    FillPattern(src);
    dst.Fill(kGrey);
    EXPECT_FALSE(StretchBlt(dst.dc(), 0, 0, 4, 4, src.dc(), 0, 0, 0, 4, SRCCOPY)) << "nothing to stretch from";
    EXPECT_EQ(Differences(dst, [](int, int) { return kGrey; }), "");
}

TEST(GdiSubset, ShrinkingMergesInTheSourceFormatThenConverts) {
    // Colour: white AND the background colour is the background colour, which then becomes white. (Wine
    // converts each pixel first: white becomes black, and black wins.)
    const COLORREF bk = RGB(0xFE, 0xFE, 0xFE);
    MemoryDC colour(2, 1), mask(1, 1, Format::Mono);
    SetRow(colour, {kWhite, bk});
    // The background colour that decides the conversion is the one of the source DC. Merging first
    // gives 0xFFFFFF AND 0xFEFEFE = 0xFEFEFE, which equals bk and so turns white.
    SetBkColor(colour.dc(), bk);
    StretchBlt(mask.dc(), 0, 0, 1, 1, colour.dc(), 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(mask.At(0, 0), kWhite);

    // A one-pixel destination merges its whole group too (Wine keeps the first pixel).
    MemoryDC square(2, 2), one(1, 1);
    // The first three pixels each lower a different channel, so the result shows which of them
    // took part: red 0x7F comes from (0, 1), green 0xF0 from (1, 0) and blue 0x0F from (0, 0).
    square.Set(0, 0, RGB(0xFF, 0xFF, 0x0F));
    square.Set(1, 0, RGB(0xFF, 0xF0, 0xFF));
    square.Set(0, 1, RGB(0x7F, 0xFF, 0xFF));
    square.Set(1, 1, RGB(0xFF, 0xFF, 0xFF));
    StretchBlt(one.dc(), 0, 0, 1, 1, square.dc(), 0, 0, 2, 2, SRCCOPY);
    EXPECT_EQ(one.At(0, 0), RGB(0x7F, 0xF0, 0x0F));
}

// TransparentBlt does not clip its source as BitBlt does: a rectangle that leaves the bitmap by
// one pixel (columns 1 to 4 of a bitmap 4 wide) fails the whole call, and so does a zero size.
TEST(GdiSubset, TransparentBltNeedsAWholeSourceRectangle) {
    MemoryDC src(4, 4), dst(4, 4);
    FillPattern(src);
    dst.Fill(kGrey);
    struct Case {
        const char* name;
        int xd, yd, wd, hd, xs, ys, ws, hs;
    } cases[] = {
        {"zero destination width", 0, 0, 0, 4, 0, 0, 4, 4},
        {"zero source height", 0, 0, 4, 4, 0, 0, 4, 0},
        {"source past the right edge", 0, 0, 4, 4, 1, 0, 4, 4},
        {"source above the top edge", 0, 0, 4, 4, 0, -1, 4, 4},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(TransparentBlt(dst.dc(), c.xd, c.yd, c.wd, c.hd, src.dc(), c.xs, c.ys, c.ws, c.hs, kMagenta))
            << c.name;
    }
    EXPECT_EQ(Differences(dst, [](int, int) { return kGrey; }), "");
}

TEST(GdiSubset, CopiesWithCoordinatesAtTheEndsOfTheIntRange) {
    MemoryDC src(4, 4), dst(4, 4);
    FillPattern(src);
    dst.Fill(kGrey);
    const int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // Start plus size exceeds the int range here, so the clipping has to survive sums such as hi +
    // hi. A rectangle wholly off the destination still counts as success.
    EXPECT_TRUE(BitBlt(dst.dc(), hi, hi, hi, hi, src.dc(), 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(dst.dc(), lo, lo, lo, lo, src.dc(), hi, hi, SRCCOPY));
    EXPECT_TRUE(StretchBlt(dst.dc(), lo, lo, hi, hi, src.dc(), hi, lo, lo, hi, SRCCOPY));
    // The 4 source columns are spread over 2^31 pixels, 2^29 for each, so the destination's
    // columns 0 to 3 all fall in the same one. The negative width mirrors the copy, which makes
    // that one column 3.
    EXPECT_TRUE(StretchBlt(dst.dc(), hi, 0, lo, 4, src.dc(), 0, 0, 4, 4, SRCCOPY));
    // This fails for its source rectangle, which lies outside the 4 x 4 bitmap; the destination is
    // a valid one.
    EXPECT_FALSE(TransparentBlt(dst.dc(), 0, 0, 4, 4, src.dc(), hi, hi, hi, hi, kMagenta));
    // The source is whole, so this succeeds, but the destination ends at lo + hi = -1, just short
    // of the first pixel.
    EXPECT_TRUE(TransparentBlt(dst.dc(), lo, lo, hi, hi, src.dc(), 0, 0, 4, 4, kMagenta));
    // Only the mirrored StretchBlt reaches the bitmap: its rectangle runs from 0 for 2^31 pixels, and the
    // destination's left column takes the source's right one.
    EXPECT_EQ(Differences(dst, [](int, int y) { return Pattern(3, y); }), "");
}

TEST(GdiSubset, TransparentBltToMonochromeConvertsByTheSourceBackground) {
    MemoryDC src(3, 1), mask(3, 1, Format::Mono);
    SetRow(src, {kWhite, kMagenta, kRed});
    // The outer pixels start as the opposite of what is expected, so only a real write can pass.
    // White matches the source DC's default background and becomes white; red does not and becomes
    // black.
    mask.Set(0, 0, kBlack);
    mask.Set(1, 0, kBlack);
    mask.Set(2, 0, kWhite);
    EXPECT_TRUE(TransparentBlt(mask.dc(), 0, 0, 3, 1, src.dc(), 0, 0, 3, 1, kMagenta));
    EXPECT_EQ(mask.At(0, 0), kWhite);
    EXPECT_EQ(mask.At(1, 0), kBlack) << "left alone";
    EXPECT_EQ(mask.At(2, 0), kBlack);
}

TEST(GdiSubset, UnsupportedAttributesAndSizesAreRefused) {
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(SetTextAlign(dc, 1 /* TA_UPDATECP */), static_cast<UINT>(GDI_ERROR));
    // 4 is only part of the TA_CENTER bits (6) and names no alignment by itself. The check below
    // shows that neither refusal changed the setting.
    EXPECT_EQ(SetTextAlign(dc, 4), static_cast<UINT>(GDI_ERROR));
    EXPECT_EQ(GetTextAlign(dc), static_cast<UINT>(TA_TOP | TA_LEFT));
    // A successful call returns the previous mode, which is never 0, so 0 means refusal.
    EXPECT_EQ(SetStretchBltMode(dc, 4 /* HALFTONE */), 0);
    EXPECT_EQ(GetStretchBltMode(dc), BLACKONWHITE);
    EXPECT_EQ(CreateCompatibleBitmap(dc, -1, 5), nullptr);
    BITMAP bm;
    EXPECT_EQ(GetObjectA(GetStockObject(BLACK_PEN), sizeof(bm), &bm), 0) << "bitmaps only";
    DeleteDC(dc);
}

// The table keeps near the boundary: grey 128 is 127 steps from white and 128 from black in each
// channel, and RGB(255, 0, 255) is one full channel from white but two from black.
TEST(GdiSubset, PenColoursOnAMonochromeBitmapBecomeTheNearerOfBlackAndWhite) {
    // Wine makes every colour but white black here, unless it is the DC's background colour.
    struct Case {
        COLORREF pen;
        COLORREF onMask;
    } cases[] = {
        {RGB(255, 255, 160), 0xFFFFFF},
        {RGB(128, 128, 128), 0xFFFFFF},
        {RGB(255, 0, 255), 0xFFFFFF},
        {RGB(254, 255, 255), 0xFFFFFF},
    };
    for (const auto& k : cases) {
        MemoryDC mask(3, 3, Format::Mono);
        // Starts black, so a white corner can only come from the pen.
        mask.Fill(kBlack);
        OutlineWithPen(mask, k.pen);
        EXPECT_EQ(mask.At(0, 0), k.onMask) << std::hex << k.pen;
    }
}

TEST(GdiSubset, ObjectsStillSelectedAreNotDeleted) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = ColourBitmap(4, 4);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HGDIOBJ oldBmp = SelectObject(dc, bmp);
    HGDIOBJ oldPen = SelectObject(dc, pen);

    EXPECT_FALSE(DeleteObject(bmp));
    EXPECT_FALSE(DeleteObject(pen));
    // With a null buffer GetObjectA returns the size it would need, which works only for a live
    // handle and so proves that the failed deletion freed nothing.
    EXPECT_EQ(GetObjectA(bmp, 0, nullptr), static_cast<int>(sizeof(BITMAP))) << "still alive";

    // Putting the old pen back releases the new one; only then can it be deleted.
    EXPECT_EQ(SelectObject(dc, oldPen), pen);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_FALSE(DeleteObject(pen)) << "already gone";
    EXPECT_EQ(SelectObject(dc, oldBmp), bmp);
    EXPECT_TRUE(DeleteObject(bmp));

    EXPECT_FALSE(DeleteObject(dc)) << "DCs go through DeleteDC";
    EXPECT_TRUE(DeleteObject(GetStockObject(NULL_BRUSH)));
    // The DC must still work after the refused DeleteObject above. Its first brush is the stock
    // white one, which this call hands back.
    EXPECT_EQ(SelectObject(dc, GetStockObject(NULL_BRUSH)), GetStockObject(WHITE_BRUSH)) << "stock survives";
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_FALSE(DeleteDC(dc));
    EXPECT_FALSE(DeleteObject(nullptr));
}

TEST(GdiSubset, PensAreCosmeticSolidOrNull) {
    struct Case {
        int style, width;
        bool made;
    } cases[] = {
        {PS_SOLID, 1, true},  {PS_SOLID, 0, true},   {PS_NULL, 0, true},
        {PS_SOLID, 2, false}, {PS_SOLID, -1, false}, {1 /* PS_DASH */, 1, false},
    };
    for (const Case& c : cases) {
        HPEN p = CreatePen(c.style, c.width, RGB(1, 2, 3));
        EXPECT_EQ(p != nullptr, c.made) << c.style << " " << c.width;
        // Also reached with null for the refused pens, where DeleteObject just returns FALSE.
        DeleteObject(p);
    }
}

TEST(GdiSubset, StockObjects) {
    for (int i : {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH, WHITE_PEN, BLACK_PEN,
                  NULL_PEN, SYSTEM_FONT, DEFAULT_GUI_FONT}) {
        EXPECT_NE(GetStockObject(i), nullptr) << i;
        EXPECT_EQ(GetStockObject(i), GetStockObject(i));
    }
    for (int i : {-1, 9, 15, 18, 19, 100}) EXPECT_EQ(GetStockObject(i), nullptr) << i;
}

TEST(GdiSubset, CountComesBackAfterCreateAndDelete) {
    const DWORD start = GdiObjects();
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = MonoBitmap(10, 10);
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    // The DC, the bitmap and the pen; the objects a new DC starts with add nothing.
    EXPECT_EQ(GdiObjects(), start + 3);
    GetStockObject(WHITE_PEN);
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    EXPECT_EQ(GdiObjects(), start + 3) << "stock objects are not counted";
    DeleteObject(pen);
    DeleteObject(bmp);
    DeleteDC(dc);
    EXPECT_EQ(GdiObjects(), start);

    // Failed deletions keep the object, and its count.
    HDC keeper = CreateCompatibleDC(nullptr);
    HBITMAP held = MonoBitmap(2, 2);
    HGDIOBJ old = SelectObject(keeper, held);
    EXPECT_FALSE(DeleteObject(held));
    // Two objects remain: the DC and the bitmap it still holds.
    EXPECT_EQ(GdiObjects(), start + 2);
    SelectObject(keeper, old);
    DeleteObject(held);
    DeleteDC(keeper);
    EXPECT_EQ(GdiObjects(), start);

    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), 1 /* GR_USEROBJECTS */), 0u);
    EXPECT_EQ(GetGuiResources(nullptr, GR_GDIOBJECTS), 0u);
}

}  // namespace
