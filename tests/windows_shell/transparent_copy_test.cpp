// transparent_copy_test.cpp -- the shell's keyed copy through kept masks draws what the system's TransparentBlt
// draws, pixel for pixel, and follows a picture that is deleted and replaced.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "back_buffer.h"
#include "transparent_copy.h"

namespace {

constexpr COLORREF kKey = RGB(255, 0, 255);

// A picture of width x height: the key in a checker of 3-pixel cells, other colours from the seed elsewhere.
HBITMAP Picture(HDC screen, int width, int height, unsigned seed) {
    HBITMAP b = CreateCompatibleBitmap(screen, width, height);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, b);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool key = ((x / 3) + (y / 3) + seed) % 2 == 0;
            seed = seed * 1103515245u + 12345u;
            SetPixel(dc, x, y, key ? kKey : RGB(seed >> 8 & 0xFF, seed >> 16 & 0xFF, seed >> 24 & 0xFE));
        }
    SelectObject(dc, old);
    DeleteDC(dc);
    return b;
}

// The destination after one keyed copy onto a grey background, by the given call.
using Copy = BOOL (*)(HDC, int, int, int, int, HDC, int, int, int, int, UINT);
std::vector<COLORREF> Drawn(HDC screen, HBITMAP picture, Copy copy, int x, int y, int sx, int sy, int w, int h) {
    HDC dst = CreateCompatibleDC(screen);
    HBITMAP target = CreateCompatibleBitmap(screen, 64, 48);
    HGDIOBJ oldTarget = SelectObject(dst, target);
    HBRUSH grey = CreateSolidBrush(RGB(90, 100, 110));
    RECT all = {0, 0, 64, 48};
    FillRect(dst, &all, grey);
    DeleteObject(grey);
    SetTextColor(dst, RGB(1, 2, 3));
    SetBkColor(dst, RGB(4, 5, 6));
    HDC src = CreateCompatibleDC(screen);
    HGDIOBJ oldSrc = SelectObject(src, picture);
    EXPECT_TRUE(copy(dst, x, y, w, h, src, sx, sy, w, h, kKey));
    EXPECT_EQ(GetTextColor(dst), RGB(1, 2, 3)) << "the destination's colours are left as they were";
    EXPECT_EQ(GetBkColor(dst), RGB(4, 5, 6));
    std::vector<COLORREF> pixels;
    for (int py = 0; py < 48; ++py)
        for (int px = 0; px < 64; ++px) pixels.push_back(GetPixel(dst, px, py));
    SelectObject(src, oldSrc);
    DeleteDC(src);
    SelectObject(dst, oldTarget);
    DeleteObject(target);
    DeleteDC(dst);
    return pixels;
}

BOOL SystemCopy(HDC d, int x, int y, int w, int h, HDC s, int sx, int sy, int sw, int sh, UINT key) {
    return TransparentBlt(d, x, y, w, h, s, sx, sy, sw, sh, key);
}

TEST(TransparentCopy, DrawsWhatTheSystemDrawsAndFollowsAReplacedPicture) {
    HDC screen = GetDC(nullptr);
    HBITMAP picture = Picture(screen, 40, 30, 7);
    const struct {
        int x, y, sx, sy, w, h;
    } cases[] = {{0, 0, 0, 0, 40, 30},
                 {5, 7, 3, 4, 20, 11},
                 {-6, -3, 0, 0, 40, 30},
                 {50, 40, 10, 10, 30, 20},
                 {1, 1, 39, 29, 1, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(Drawn(screen, picture, ShellTransparentBlt, c.x, c.y, c.sx, c.sy, c.w, c.h),
                  Drawn(screen, picture, SystemCopy, c.x, c.y, c.sx, c.sy, c.w, c.h))
            << c.x << "," << c.y << " from " << c.sx << "," << c.sy << ", " << c.w << " x " << c.h;
    }
    // Deleted through the shell, its mask goes with it: a new picture, even one given the same handle, is
    // drawn as it is.
    ShellDeleteObject(picture);
    HBITMAP other = Picture(screen, 40, 30, 8);
    EXPECT_EQ(Drawn(screen, other, ShellTransparentBlt, 0, 0, 0, 0, 40, 30),
              Drawn(screen, other, SystemCopy, 0, 0, 0, 0, 40, 30));
    ShellDeleteObject(other);
    ReleaseDC(nullptr, screen);
}

}  // namespace
