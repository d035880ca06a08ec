// text_layout_test.cpp -- where TextOutA puts its cell for each anchor, opaque and transparent backgrounds, the
// extents, and the arguments. Written for any font: positions and extents are compared with each other and
// with GetTextExtentPoint32A, never with a face's own metrics.
#include "gdi_fixture.h"

#include <algorithm>
#include <limits>
#include <string>

using namespace gdit;

namespace {

// Locates drawn text by scanning the canvas for the bounding box of the pixels that pass a colour
// test, and compares that box with the extent the layer reports. Draw clears the canvas and sets
// alignment, mode and colours before each text, so one measurement never sees the previous
// drawing. With an opaque background the box of non-white pixels is the whole text cell; with a
// transparent one it is the glyphs alone. The last test calls TextOutA directly, for odd
// arguments, extreme positions and a monochrome target.
struct Box {
    // The starting values lie beyond any canvas, so the first Add replaces all four: Add(3, 4)
    // gives left 3, top 4, right 4, bottom 5.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // right and bottom exclusive
    void Add(int x, int y) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
    }
    // Canvas coordinates start at 0, so a single Add makes right at least 1; a negative value
    // means that no pixel matched.
    bool Empty() const { return right < 0; }
};

Box Where(const MemoryDC& c, bool (*is)(COLORREF)) {
    Box b;
    // The pixels are fetched once and indexed row by row, y * width + x.
    const std::vector<COLORREF> px = c.Pixels();
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (is(px[static_cast<size_t>(y) * c.width() + x])) b.Add(x, y);
    return b;
}

bool NotWhite(COLORREF p) { return p != kWhite; }
// Exact black only, so the smoothed edges some fonts produce do not count as ink.
bool Ink(COLORREF p) { return p == kBlack; }

// Draws the text at (x, y) with that anchor on a white 640 x 480 canvas.
void Draw(const MemoryDC& c, UINT align, int x, int y, const std::string& text, bool opaque) {
    c.Fill(kWhite);
    SetTextAlign(c.dc(), align);
    SetBkMode(c.dc(), opaque ? OPAQUE : TRANSPARENT);
    SetBkColor(c.dc(), kBlue);
    SetTextColor(c.dc(), kBlack);
    EXPECT_TRUE(TextOutA(c.dc(), x, y, text.data(), static_cast<int>(text.size()))) << text;
}

// x and y are the reference point handed to TextOutA, not the cell's corner. For right and bottom
// anchors they are exclusive edges, so 640 and 480 put the cell flush with the canvas.
struct AnchorCase {
    const char* name;
    UINT align;
    int x, y;
    const char* text;
};

TEST(GdiTextLayout, EachAnchorPutsTheCellOfTheExtentAtTheReferencePoint) {
    const AnchorCase cases[] = {
        {"top-left corner", TA_TOP | TA_LEFT, 0, 0, "00:00.000"},
        {"top edge centre", TA_TOP | TA_CENTER, 320, 0, "00:00.000"},
        {"top-right corner", TA_TOP | TA_RIGHT, 640, 0, "ver 0.5"},
        {"bottom-left corner", TA_BOTTOM | TA_LEFT, 0, 480, "ver 0.5"},
        {"bottom edge centre", TA_BOTTOM | TA_CENTER, 320, 480, "ver 0.5"},
        {"bottom-right corner", TA_BOTTOM | TA_RIGHT, 640, 480, "ver 0.5"},
        {"odd width centred", TA_TOP | TA_CENTER, 101, 50, "1"},
    };
    MemoryDC c(640, 480);
    for (const AnchorCase& k : cases) {
        const std::string text = k.text;
        SIZE extent = {};
        ASSERT_TRUE(GetTextExtentPoint32A(c.dc(), text.data(), static_cast<int>(text.size()), &extent));
        int left = k.x, top = k.y;
        // TA_CENTER (6) contains the TA_RIGHT bit (2), so the whole field is masked and compared;
        // testing the single bit would take centred text for right-aligned.
        if ((k.align & TA_CENTER) == TA_RIGHT) left -= extent.cx;
        // Integer division decides where an odd width goes: a width of 7 centred on 101 starts at
        // 101 - 3 = 98.
        if ((k.align & TA_CENTER) == TA_CENTER) left -= extent.cx / 2;
        // The vertical field works the same way: TA_BASELINE (24) contains TA_BOTTOM (8).
        if ((k.align & TA_BASELINE) == TA_BOTTOM) top -= extent.cy;

        // Opaque: the background fills exactly the cell, and the ink lies inside it.
        Draw(c, k.align, k.x, k.y, text, true);
        const Box cell = Where(c, NotWhite);
        EXPECT_EQ(cell.left, left) << k.name;
        EXPECT_EQ(cell.top, top) << k.name;
        EXPECT_EQ(cell.right, left + extent.cx) << k.name;
        EXPECT_EQ(cell.bottom, top + extent.cy) << k.name;
        const std::vector<COLORREF> opaque = c.Pixels();
        int ink = 0;
        for (const COLORREF p : opaque) ink += p == kBlack;
        EXPECT_GT(ink, 0) << k.name;

        // Transparent: the same ink, and nothing outside the cell. (Whether glyph edges are smoothed is the
        // font's business: the layer's are one-bit, Wine's are not; see text_test.cpp.)
        Draw(c, k.align, k.x, k.y, text, false);
        const std::vector<COLORREF> transparent = c.Pixels();
        int differ = 0;
        // Only black or not black is compared, because the background is blue in one picture and
        // white in the other.
        for (size_t i = 0; i < opaque.size(); ++i) differ += (opaque[i] == kBlack) != (transparent[i] == kBlack);
        EXPECT_EQ(differ, 0) << k.name;
        const Box drawn = Where(c, NotWhite);
        // Bounds rather than equality, since glyphs need not touch the cell's edges. An empty box
        // would pass these four checks; the ink count and the comparison above rule that out.
        EXPECT_GE(drawn.left, cell.left) << k.name;
        EXPECT_GE(drawn.top, cell.top) << k.name;
        EXPECT_LE(drawn.right, cell.right) << k.name;
        EXPECT_LE(drawn.bottom, cell.bottom) << k.name;
    }
}

TEST(GdiTextLayout, TheBaselineLiesInsideTheCellAndMovesTheSameInkUp) {
    MemoryDC c(200, 100);
    const std::string text = "ver 0.5";
    SIZE extent = {};
    ASSERT_TRUE(GetTextExtentPoint32A(c.dc(), text.data(), static_cast<int>(text.size()), &extent));
    for (UINT h : {UINT(TA_LEFT), UINT(TA_RIGHT)}) {
        Draw(c, TA_TOP | h, 100, 50, text, true);
        const Box top = Where(c, NotWhite), topInk = Where(c, Ink);
        Draw(c, TA_BASELINE | h, 100, 50, text, true);
        const Box base = Where(c, NotWhite), baseInk = Where(c, Ink);
        // The cell's top lies one ascent above the reference row, so the ascent can be read from
        // the picture without asking the font. A cell starting at row 37 would mean 13.
        const int ascent = 50 - base.top;
        EXPECT_GT(ascent, extent.cy / 2) << "the ascent is most of the cell";
        EXPECT_LT(ascent, extent.cy);
        EXPECT_EQ(base.bottom - base.top, extent.cy);
        EXPECT_EQ(base.left, top.left);
        // TA_TOP puts the cell's top at row 50 and TA_BASELINE puts it at 50 - ascent, so the ink
        // must move by exactly that much and keep its column.
        EXPECT_EQ(baseInk.top, topInk.top - ascent);
        EXPECT_EQ(baseInk.left, topInk.left);
        // The bottom is exclusive, so 51 lets ink reach row 50 itself but no lower.
        EXPECT_LE(baseInk.bottom, 50 + 1) << "digits and lower case without descenders end on the baseline";
    }
}

TEST(GdiTextLayout, ExtentIsTheSumOfAdvancesAndOneCellHighUnlessEmpty) {
    MemoryDC c(8, 8);
    const std::string a = "00:", b = "10.000";
    SIZE sab, sa, sb, one, empty;
    ASSERT_TRUE(GetTextExtentPoint32A(c.dc(), (a + b).data(), static_cast<int>((a + b).size()), &sab));
    ASSERT_TRUE(GetTextExtentPoint32A(c.dc(), a.data(), static_cast<int>(a.size()), &sa));
    ASSERT_TRUE(GetTextExtentPoint32A(c.dc(), b.data(), static_cast<int>(b.size()), &sb));
    ASSERT_TRUE(GetTextExtentPoint32A(c.dc(), "0", 1, &one));
    ASSERT_TRUE(GetTextExtentPoint32A(c.dc(), "", 0, &empty));
    // Holds only while advances are added without kerning between ":" and "1", where the text is
    // split.
    EXPECT_EQ(sab.cx, sa.cx + sb.cx);
    EXPECT_GT(one.cx, 0);
    EXPECT_GT(one.cy, 0);
    for (const SIZE& s : {sab, sa, sb}) EXPECT_EQ(s.cy, one.cy) << "every extent is one cell high";
    EXPECT_EQ(empty.cx, 0) << "an empty text has no extent";
    EXPECT_EQ(empty.cy, 0);
}

TEST(GdiTextLayout, ArgumentsAndMonochromeTargets) {
    MemoryDC c(60, 20);
    c.Fill(kWhite);
    EXPECT_FALSE(TextOutA(nullptr, 0, 0, "A", 1));
    // The length decides, not the string: with 0 the "A" is ignored and the call still succeeds.
    EXPECT_TRUE(TextOutA(c.dc(), 0, 0, "A", 0));
    EXPECT_TRUE(Where(c, NotWhite).Empty()) << "nothing drawn";
    // Far off the bitmap, up to the ends of the int range: accepted, nothing drawn.
    EXPECT_TRUE(TextOutA(c.dc(), -5000, 9000, "ABC", 3));
    const int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // The anchors matter at the ends of the range: right or bottom alignment subtracts the extent
    // from a coordinate that may already be the smallest int.
    for (UINT align : {UINT(TA_TOP | TA_LEFT), UINT(TA_BOTTOM | TA_RIGHT), UINT(TA_BASELINE | TA_CENTER)}) {
        SetTextAlign(c.dc(), align);
        for (int x : {lo, hi})
            for (int y : {lo, hi}) EXPECT_TRUE(TextOutA(c.dc(), x, y, "ABC", 3));
    }
    SetTextAlign(c.dc(), TA_TOP | TA_LEFT);
    EXPECT_TRUE(Where(c, NotWhite).Empty());

    MemoryDC mask(60, 20, Format::Mono);
    mask.Fill(kWhite);
    // Without a background fill, any pixel that is not white must come from a glyph.
    SetBkMode(mask.dc(), TRANSPARENT);
    SetTextColor(mask.dc(), RGB(200, 0, 0));  // nearer to black
    EXPECT_TRUE(TextOutA(mask.dc(), 2, 2, "00", 2));
    EXPECT_FALSE(Where(mask, NotWhite).Empty());
}

}  // namespace
