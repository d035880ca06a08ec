// draw_test.cpp -- DrawBitmap's opaque and colour-keyed copies, DrawBox's outline and GDIDrawText's anchors.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "graphicGDI.h"
#include "pictures.h"
#include "memory_dc.h"

using qvtest::BmpFile;
using qvtest::MemoryDC;
using qvtest::PixelGrid;

namespace {

// Each test draws on a fresh in-memory surface and reads single pixels back, so a result is an
// exact colour at a known point. The bitmap tests share one small source picture and also watch
// the process's GDI object count for leaks. The text tests don't fix glyph shapes: they compare
// with a direct TextOutA call, or reduce the drawing to the bounding box of its ink and place that
// against the anchor.
const COLORREF kMagenta = 0xFF00FF;
const COLORREF kBackground = 0x00FF00;

// A 3 x 1 source: exact magenta, one step off magenta, and blue.
HBITMAP KeyTestBitmap() {
    // COLORREF is 0x00BBGGRR, so the fill is pure blue; it survives only at x = 2 once the next
    // two pixels are set.
    PixelGrid pic(3, 1, 0xFF0000);
    pic.Set(0, 0, kMagenta);
    pic.Set(1, 0, 0xFE00FF);
    BmpFile file(pic);
    // The caller owns the returned bitmap and has to release it with DeleteObject.
    return static_cast<HBITMAP>(LoadImageA(nullptr, file.path(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
}

TEST(DrawBitmapTest, ColourKeyLeavesOutOnlyExactMagentaWhateverTheRop) {
    HBITMAP src = KeyTestBitmap();
    ASSERT_NE(src, nullptr);
    // The keyed copy has to give the same pixels for all three rop values, so the argument must
    // not influence that path.
    for (DWORD rop : {static_cast<DWORD>(SRCCOPY), static_cast<DWORD>(0x00660046), static_cast<DWORD>(0)}) {
        MemoryDC s(5, 3, kBackground);
        // Source x 0, 1 and 2 land on x 1, 2 and 3 of row 1, which leaves a background pixel on
        // either side.
        DrawBitmap(s.dc(), Coord2{1, 1}, Coord2{3, 1}, src, Coord2{0, 0}, true, rop);
        EXPECT_EQ(s.At(1, 1), kBackground) << rop;
        EXPECT_EQ(s.At(2, 1), 0xFE00FFu) << rop;
        EXPECT_EQ(s.At(3, 1), 0xFF0000u) << rop;
        EXPECT_EQ(s.At(4, 1), kBackground) << rop;
        EXPECT_EQ(s.At(1, 0), kBackground) << rop;
    }
    DeleteObject(src);
}

TEST(DrawBitmapTest, OpaqueCopyTakesEveryPixelFromTheSourcePoint) {
    HBITMAP src = KeyTestBitmap();
    ASSERT_NE(src, nullptr);
    MemoryDC s(4, 2, kBackground);
    // Starting at source x = 1, the two-pixel copy puts source x 1 and 2 at x 0 and 1, and x = 2
    // stays background.
    DrawBitmap(s.dc(), Coord2{0, 1}, Coord2{2, 1}, src, Coord2{1, 0}, false, SRCCOPY);
    EXPECT_EQ(s.At(0, 1), 0xFE00FFu);
    EXPECT_EQ(s.At(1, 1), 0xFF0000u);
    EXPECT_EQ(s.At(2, 1), kBackground);
    DrawBitmap(s.dc(), Coord2{0, 0}, Coord2{1, 1}, src, Coord2{0, 0}, false, SRCCOPY);
    EXPECT_EQ(s.At(0, 0), kMagenta) << "an opaque copy keeps magenta";
    DeleteObject(src);
}

TEST(DrawBitmapTest, LeavesTheBitmapFreeAndNoObjectsBehind) {
    HBITMAP src = KeyTestBitmap();
    MemoryDC s(4, 2, kBackground);
    // Taken after the source and the surface exist, so both are in the count before and after the
    // loop.
    const DWORD before = qvtest::GdiObjects();
    for (int i = 0; i < 50; ++i) {
        // Even rounds use the key and odd rounds don't, so a leak on either path adds up over 25
        // calls.
        DrawBitmap(s.dc(), Coord2{0, 0}, Coord2{3, 1}, src, Coord2{0, 0}, i % 2 == 0, SRCCOPY);
    }
    EXPECT_EQ(qvtest::GdiObjects(), before);
    // Still selectable elsewhere: the copy never kept it selected.
    HDC other = CreateCompatibleDC(s.dc());
    // GDI lets a bitmap be selected into one memory DC at a time, so SelectObject would return
    // null if DrawBitmap had left it selected.
    EXPECT_NE(SelectObject(other, src), nullptr);
    // The DC goes first because a bitmap can't be deleted while a DC still has it selected.
    DeleteDC(other);
    DeleteObject(src);
}

TEST(DrawBoxTest, OutlinesTheBoxAndLeavesTheInside) {
    MemoryDC s(640, 480, 0xFFFFFF);
    const DWORD before = qvtest::GdiObjects();
    // The third value bounds y and the fourth bounds x, both exclusive: the last outline row is
    // 393 and the last column 494.
    DrawBox(s.dc(), Box2D{300, 300, 394, 495}, 0x0000FF);
    EXPECT_EQ(qvtest::GdiObjects(), before) << "the pen is deleted";
    struct P {
        int x, y;
        COLORREF c;
    };
    // Corners and edge points come first, then pixels just outside, then the inside; (301, 301)
    // and (493, 392) show that the line is one pixel wide.
    const P points[] = {
        {300, 300, 0x0000FF}, {494, 300, 0x0000FF}, {300, 393, 0x0000FF}, {494, 393, 0x0000FF}, {400, 300, 0x0000FF},
        {400, 393, 0x0000FF}, {300, 350, 0x0000FF}, {494, 350, 0x0000FF}, {495, 300, 0xFFFFFF}, {300, 394, 0xFFFFFF},
        {299, 300, 0xFFFFFF}, {300, 299, 0xFFFFFF}, {301, 301, 0xFFFFFF}, {400, 350, 0xFFFFFF}, {493, 392, 0xFFFFFF},
    };
    for (const P& p : points) EXPECT_EQ(s.At(p.x, p.y), p.c) << p.x << "," << p.y;
}

// The ink's bounding box on a surface, or an empty box when nothing was drawn.
struct Ink {
    // The limits start inverted, so the first ink pixel replaces all four, and an untouched box
    // has right below left.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    bool any() const { return right >= left; }
};

// The right and bottom found here are inclusive, so a single pixel of ink gives left equal to
// right.
Ink FindInk(const MemoryDC& s, int w, int h, COLORREF background) {
    Ink ink;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (s.At(x, y) != background) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

TEST(GDIDrawTextTest, AnchorsFollowTheKeypadAndOtherCodesFallBackToTopLeft) {
    struct Case {
        int code;
        UINT align;
    };
    const Case cases[] = {
        {7, TA_TOP | TA_LEFT},      {8, TA_TOP | TA_CENTER},   {9, TA_TOP | TA_RIGHT}, {1, TA_BOTTOM | TA_LEFT},
        {2, TA_BOTTOM | TA_CENTER}, {3, TA_BOTTOM | TA_RIGHT}, {0, TA_TOP | TA_LEFT},  {4, TA_TOP | TA_LEFT},
        {5, TA_TOP | TA_LEFT},      {6, TA_TOP | TA_LEFT},     {12, TA_TOP | TA_LEFT}, {-1, TA_TOP | TA_LEFT},
        {-7, TA_TOP | TA_LEFT},     {10, TA_TOP | TA_LEFT},
    };
    const char text[] = "Ag 09";
    for (const Case& c : cases) {
        MemoryDC got(200, 100, 0xFFFFFF);
        GDIDrawText(got.dc(), Coord2{100, 50}, text, 0x000080, c.code);
        // The expected picture uses the same size, colour and anchor, so the alignment code is
        // what decides whether the two match.
        MemoryDC want(200, 100, 0xFFFFFF);
        SetTextAlign(want.dc(), c.align);
        SetBkMode(want.dc(), TRANSPARENT);
        SetTextColor(want.dc(), 0x000080);
        TextOutA(want.dc(), 100, 50, text, 5);
        const Ink ink = FindInk(got, 200, 100, 0xFFFFFF);
        // Without this check, two blank surfaces would compare as equal and the case would pass.
        ASSERT_TRUE(ink.any()) << c.code;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                ASSERT_EQ(got.At(x, y), want.At(x, y)) << "code " << c.code << " at " << x << "," << y;
    }
}

TEST(GDIDrawTextTest, InkSitsOnTheRightSideOfTheAnchor) {
    struct Case {
        int code;
        bool right;   // ink left of the anchor
        bool bottom;  // ink above the anchor
        bool centre;
    };
    // Code 5 expects the same placement as 7, because it falls back to top left.
    const Case cases[] = {{7, false, false, false}, {9, true, false, false}, {1, false, true, false},
                          {3, true, true, false},   {8, false, false, true}, {2, false, true, true},
                          {5, false, false, false}};
    for (const Case& c : cases) {
        MemoryDC s(300, 200, 0xFFFFFF);
        GDIDrawText(s.dc(), Coord2{150, 100}, "WWWW", 0, c.code);
        const Ink ink = FindInk(s, 300, 200, 0xFFFFFF);
        ASSERT_TRUE(ink.any()) << c.code;
        if (c.centre) {
            EXPECT_LT(ink.left, 150) << c.code;
            EXPECT_GT(ink.right, 150) << c.code;
        } else if (c.right) {
            // Ink bounds are inclusive, so right-aligned text ends at column 149 at the latest,
            // while left-aligned text may start on 150 itself.
            EXPECT_LT(ink.right, 150) << c.code;
        } else {
            EXPECT_GE(ink.left, 150) << c.code;
        }
        if (c.bottom) {
            EXPECT_LT(ink.bottom, 100) << c.code;
        } else {
            EXPECT_GE(ink.top, 100) << c.code;
        }
    }
}

TEST(GDIDrawTextTest, BottomRightOfTheLogicalScreenAndTransparentBackground) {
    MemoryDC s(640, 480, 0x00FF00);
    // The anchor is one past the last pixel (639, 479); only text growing up and to the left from
    // it is visible.
    GDIDrawText(s.dc(), Coord2{640, 480}, "ver 0.5", 0x000000, 3);
    const Ink ink = FindInk(s, 640, 480, 0x00FF00);
    ASSERT_TRUE(ink.any());
    EXPECT_GT(ink.left, 560);
    EXPECT_GT(ink.top, 440);
    for (int y = ink.top; y <= ink.bottom; ++y)
        for (int x = ink.left; x <= ink.right; ++x) {
            const COLORREF c = s.At(x, y);
            // A filled text background or smoothed glyph edges would bring a third colour into the
            // ink box.
            ASSERT_TRUE(c == 0x00FF00u || c == 0u) << "only background and text colour, " << x << "," << y;
        }
}

}  // namespace
