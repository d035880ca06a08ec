// pixel_read_test.cpp -- GetPixel reads through what the DC's handle keeps of its pixels: it must follow the DC
// to whatever it draws on next, to pixels that moved or went stale, and stop at a handle that names nothing.
#include "gdi_fixture.h"

using namespace gdit;

namespace {

TEST(GdiPixelRead, FollowsWhatTheDcDrawsOn) {
    MemoryDC colour(7, 5);
    FillPattern(colour);
    HBITMAP mask = qvtest::MonoBitmap(20, 3);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ initial = SelectObject(dc, mask);
    // Drawn on after selection, as the game builds its collision mask.
    qvtest::SetMonoPx(dc, 19, 2, kWhite);
    qvtest::SetMonoPx(dc, 3, 0, kWhite);
    struct Read {
        const char* name;
        int x, y;
        COLORREF want;
    } const onMask[] = {
        {"a white bit", 19, 2, kWhite},        {"a white bit", 3, 0, kWhite},
        {"a black bit", 4, 0, kBlack},         {"past the mask, inside the colour bitmap's width", 20, 0, CLR_INVALID},
        {"below the mask", 0, 3, CLR_INVALID}, {"left of it", -1, 0, CLR_INVALID},
    };
    for (const Read& r : onMask) EXPECT_EQ(GetPixel(dc, r.x, r.y), r.want) << r.name;

    // Another bitmap of another format and shape, then back.
    HGDIOBJ m = SelectObject(dc, initial);
    ASSERT_EQ(m, mask);
    EXPECT_EQ(GetPixel(dc, 0, 0), kBlack) << "the stock bitmap's one pixel";
    EXPECT_EQ(GetPixel(dc, 1, 0), CLR_INVALID) << "past the stock bitmap";
    HDC other = colour.dc();
    HGDIOBJ theirs = SelectObject(other, initial);
    SelectObject(dc, theirs);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) EXPECT_EQ(GetPixel(dc, x, y), Pattern(x, y)) << x << ", " << y;
    SelectObject(dc, mask);
    EXPECT_EQ(GetPixel(dc, 19, 2), kWhite);
    EXPECT_EQ(GetPixel(dc, 6, 4), CLR_INVALID) << "inside the colour bitmap, below the mask";
    SelectObject(dc, initial);
    SelectObject(other, theirs);
    DeleteObject(mask);

    // Handles that name no DC with pixels.
    EXPECT_EQ(GetPixel(reinterpret_cast<HDC>(theirs), 0, 0), CLR_INVALID) << "a bitmap";
    EXPECT_EQ(GetPixel(reinterpret_cast<HDC>(GetStockObject(BLACK_PEN)), 0, 0), CLR_INVALID) << "a pen";
    EXPECT_EQ(GetPixel(nullptr, 0, 0), CLR_INVALID);
    ASSERT_TRUE(DeleteDC(dc));
    EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID) << "a deleted DC";
    // Its slot goes to the next object at once; the old handle still names nothing.
    HDC next = CreateCompatibleDC(nullptr);
    EXPECT_NE(next, dc);
    EXPECT_EQ(GetPixel(next, 0, 0), kBlack);
    EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID) << "a deleted DC whose slot was reused";
    DeleteDC(next);
}

}  // namespace
