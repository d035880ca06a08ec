// shapes_test.cpp -- GetPixel's colour order and CLR_INVALID, and Rectangle's outline, fill and edges.
#include "gdi_fixture.h"

#include <limits>

using namespace gdit;

namespace {

// The corner (3, 2) is the last pixel of a 4 x 3 canvas, and the points after it try each side,
// starting one step outside.
TEST(GdiGetPixel, ReturnsColorrefInsideAndInvalidOutside) {
    MemoryDC c(4, 3);
    c.Fill(kGrey);
    c.Set(3, 2, RGB(1, 2, 3));
    EXPECT_EQ(c.At(3, 2), 0x030201u) << "0x00BBGGRR";
    // The far points matter because of arithmetic: 1 << 30 times 4 bytes a pixel does not fit in
    // 32 bits, so the range must be checked before an address is computed.
    struct Point {
        int x, y;
    } outside[] = {{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {4, 3}, {-100000, 5}, {1 << 30, 1}};
    for (const Point& p : outside) EXPECT_EQ(c.At(p.x, p.y), CLR_INVALID) << p.x << "," << p.y;

    MemoryDC mono(2, 1, Format::Mono);
    mono.Set(0, 0, RGB(255, 255, 255));
    EXPECT_EQ(mono.At(0, 0), 0xFFFFFFu);
    // This pixel was never set; a new bitmap reads black.
    EXPECT_EQ(mono.At(1, 0), 0u);
    EXPECT_EQ(mono.At(2, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(nullptr, 0, 0), CLR_INVALID);

    // A new memory DC draws on its 1 x 1 stock bitmap.
    HDC fresh = CreateCompatibleDC(nullptr);
    EXPECT_NE(GetPixel(fresh, 0, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(fresh, 1, 0), CLR_INVALID);
    DeleteDC(fresh);
}

// The game's collision box: {top 300, left 300, bottom 394, right 495} drawn with a red pen and the hollow brush.
TEST(GdiRectangle, HollowBoxOutlineFromLeftTopToRightBottomMinusOne) {
    MemoryDC c(640, 480);
    c.Fill(kGrey);
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    HGDIOBJ oldPen = SelectObject(c.dc(), pen);
    HGDIOBJ oldBrush = SelectObject(c.dc(), GetStockObject(NULL_BRUSH));
    // The right and bottom values are exclusive, so the outline runs through columns 300 to 494
    // and rows 300 to 393, the bounds used in the loop below.
    EXPECT_TRUE(Rectangle(c.dc(), 300, 300, 495, 394));
    SelectObject(c.dc(), oldBrush);
    SelectObject(c.dc(), oldPen);
    DeleteObject(pen);

    int wrong = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            const bool inside = x >= 300 && x <= 494 && y >= 300 && y <= 393;
            const bool edge = inside && (x == 300 || x == 494 || y == 300 || y == 393);
            // wrong goes up only on a mismatch, because && skips the right side otherwise. The
            // first four are reported with their position; the rest are just counted, so a broken
            // outline does not print thousands of lines.
            if (c.At(x, y) != (edge ? kRed : kGrey) && ++wrong < 5) ADD_FAILURE() << "at " << x << "," << y;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// One call with the picture it must leave. The outline and fill are given separately because the
// pen and the brush can each be absent; 0, 0, -1, -1 is how a case says that a part draws nothing.
struct RectCase {
    const char* name;
    int pen;    // stock pen
    int brush;  // stock brush
    int l, t, r, b;
    // The filled and outlined parts, inclusive, or empty when x1 < x0.
    int ox0, oy0, ox1, oy1;  // outline rectangle
    int fx0, fy0, fx1, fy1;  // fill rectangle
};

TEST(GdiRectangle, PensAndBrushes) {
    // In the first case, corners (1, 1) and (6, 5) give an outline from (1, 1) to (5, 4) and a
    // fill from (2, 2) to (4, 3) inside it. With no pen the same corners fill (1, 1) to (4, 3):
    // the fill takes over the left and top edge but not the right and bottom one. In the clipped
    // case only the edges at x = 2 and y = 2 fall on the canvas.
    const RectCase cases[] = {
        {"black pen, white brush", BLACK_PEN, WHITE_BRUSH, 1, 1, 6, 5, 1, 1, 5, 4, 2, 2, 4, 3},
        {"no pen: the fill is one pixel smaller", NULL_PEN, BLACK_BRUSH, 1, 1, 6, 5, 0, 0, -1, -1, 1, 1, 4, 3},
        {"swapped corners are put in order", BLACK_PEN, WHITE_BRUSH, 6, 5, 1, 1, 1, 1, 5, 4, 2, 2, 4, 3},
        {"one pixel wide is a line", BLACK_PEN, NULL_BRUSH, 2, 1, 3, 5, 2, 1, 2, 4, 0, 0, -1, -1},
        {"one pixel high is a line", BLACK_PEN, NULL_BRUSH, 1, 2, 5, 3, 1, 2, 4, 2, 0, 0, -1, -1},
        {"one pixel square draws nothing", BLACK_PEN, NULL_BRUSH, 2, 2, 3, 3, 0, 0, -1, -1, 0, 0, -1, -1},
        {"two by two is all outline", BLACK_PEN, WHITE_BRUSH, 1, 1, 3, 3, 1, 1, 2, 2, 0, 0, -1, -1},
        {"no pen, two by two fills one pixel", NULL_PEN, WHITE_BRUSH, 1, 1, 3, 3, 0, 0, -1, -1, 1, 1, 1, 1},
        {"no pen, one pixel wide fills nothing", NULL_PEN, WHITE_BRUSH, 2, 1, 3, 5, 0, 0, -1, -1, 0, 0, -1, -1},
        {"empty draws nothing", BLACK_PEN, WHITE_BRUSH, 2, 2, 2, 5, 0, 0, -1, -1, 0, 0, -1, -1},
        {"partly outside is clipped", BLACK_PEN, NULL_BRUSH, -2, -2, 3, 3, -2, -2, 2, 2, 0, 0, -1, -1},
    };
    for (const RectCase& k : cases) {
        MemoryDC c(8, 6);
        c.Fill(kGrey);
        SelectObject(c.dc(), GetStockObject(k.pen));
        SelectObject(c.dc(), GetStockObject(k.brush));
        EXPECT_TRUE(Rectangle(c.dc(), k.l, k.t, k.r, k.b)) << k.name;
        // For the null pen the value is never used, as each of those cases has an empty outline.
        const COLORREF ink = k.pen == BLACK_PEN ? RGB(0, 0, 0) : 0;
        const COLORREF fill = k.brush == WHITE_BRUSH ? RGB(255, 255, 255) : RGB(0, 0, 0);
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 8; ++x) {
                const bool inOutline = x >= k.ox0 && x <= k.ox1 && y >= k.oy0 && y <= k.oy1;
                const bool onEdge = inOutline && (x == k.ox0 || x == k.ox1 || y == k.oy0 || y == k.oy1);
                const bool inFill = x >= k.fx0 && x <= k.fx1 && y >= k.fy0 && y <= k.fy1;
                // The outline wins over the fill, and whatever is in neither must keep the grey it
                // was filled with, so stray pixels outside the box fail too.
                const COLORREF want = onEdge ? ink : inFill ? fill : kGrey;
                EXPECT_EQ(c.At(x, y), want) << k.name << " at " << x << "," << y;
            }
        }
        // Puts back the pen and brush that a new DC starts with before the canvas goes away.
        SelectObject(c.dc(), GetStockObject(BLACK_PEN));
        SelectObject(c.dc(), GetStockObject(WHITE_BRUSH));
    }
    EXPECT_FALSE(Rectangle(nullptr, 0, 0, 2, 2));
}

// From lo to hi the width is 2^32 - 1, which does not fit in an int, and taking one from lo
// overflows as well. Neither may happen on the way to clipping the box to the canvas. Equal
// corners enclose nothing, so the canvas is still grey after the first two calls.
TEST(GdiRectangle, CornersAtTheEndsOfTheIntRange) {
    MemoryDC c(4, 4);
    c.Fill(kGrey);
    const int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    SelectObject(c.dc(), GetStockObject(NULL_PEN));
    SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
    EXPECT_TRUE(Rectangle(c.dc(), lo, lo, lo, lo));
    EXPECT_TRUE(Rectangle(c.dc(), hi, hi, hi, hi));
    EXPECT_EQ(c.At(0, 0), kGrey);
    EXPECT_TRUE(Rectangle(c.dc(), lo, lo, hi, hi));
    EXPECT_EQ(c.At(3, 3), RGB(0, 0, 0)) << "everything inside is filled";
    SelectObject(c.dc(), GetStockObject(BLACK_PEN));
    SelectObject(c.dc(), GetStockObject(WHITE_BRUSH));
    // The same box with its corners swapped. Its outline lies far outside the canvas, so only the
    // white fill shows.
    EXPECT_TRUE(Rectangle(c.dc(), hi, hi, lo, lo));
    EXPECT_EQ(c.At(2, 2), RGB(255, 255, 255));
}

TEST(GdiRectangle, BlackAndWhitePensOnAMonochromeBitmap) {
    // Colours between black and white go the layer's own way (subset_test.cpp).
    struct Case {
        COLORREF pen;
        COLORREF onMask;
    } cases[] = {
        {RGB(255, 0, 0), 0x000000},
        {RGB(127, 127, 127), 0x000000},
        {RGB(0, 0, 0), 0x000000},
        {RGB(255, 255, 255), 0xFFFFFF},
    };
    for (const auto& k : cases) {
        MemoryDC mask(3, 3, Format::Mono);
        // The mask is first filled with the opposite of the expected ink: white for a pen that
        // should come out black, black for the white one. The outline and the untouched centre
        // then always differ. Only the pure white pen gives white; red and mid grey both turn
        // black.
        mask.Fill(k.onMask ^ 0xFFFFFF);
        OutlineWithPen(mask, k.pen);
        EXPECT_EQ(mask.At(0, 0), k.onMask) << std::hex << k.pen;
        EXPECT_EQ(mask.At(1, 1), k.onMask ^ 0xFFFFFF) << std::hex << k.pen << ": the inside is left alone";
    }
}

}  // namespace
