// frame_test.cpp -- the back-buffer frame: one stretched copy of the 640 x 480 logical screen per frame.
#include <gtest/gtest.h>

#include "graphic.h"
#include "headless.h"
#include "pictures.h"
#include "memory_dc.h"
#include "test_window.h"

using qvtest::BmpFile;
using qvtest::PixelGrid;

namespace {

COLORREF Pattern(int x, int y) { return RGB(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8) | 0x80); }

// Quadrants of plain colour, so that shrinking keeps every sampled colour whole.
COLORREF Quadrant(int x, int y) {
    static const COLORREF colours[4] = {0x0000C0, 0x00C000, 0xC00000, 0x00C0C0};
    return colours[(x >= 320 ? 1 : 0) + (y >= 240 ? 2 : 0)];
}

// Headless frames are 0x00RRGGBB.
uint32_t AsFramePixel(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

LRESULT CALLBACK TestWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    m_hwnd = hwnd;
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// A window with the given client size on the headless backend, closed again at the end of the test.
class FrameTest : public ::testing::Test {
protected:
    void Open(int clientW, int clientH) {
        window_ = testwin::Open(clientW, clientH, TestWindowProc);
        ASSERT_NE(window_, nullptr);
        m_hwnd = window_;
        crt = RECT{0, 0, 0, 0};
    }
    void TearDown() override {
        if (window_ != nullptr) DefWindowProcA(window_, WM_CLOSE, 0, 0);
    }

    // One frame showing the whole picture file as the logical screen.
    void DrawFrame(const PixelGrid& logical, bool readClientFirst) {
        BmpFile file(logical);
        Image screen(file.path());
        ASSERT_TRUE(screen.is_bitmap_load);
        BeginFrame(readClientFirst);
        screen.Draw_Image(memDC, Coord2{0, 0});
        EndFrame();
    }

    static PixelGrid Logical(COLORREF (*paint)(int, int)) {
        PixelGrid c(640, 480, 0);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) c.Set(x, y, paint(x, y));
        return c;
    }

    HWND window_ = nullptr;
};

TEST_F(FrameTest, ClientOfLogicalSizeShowsTheScreenOneToOne) {
    Open(640, 480);
    DrawFrame(Logical(Pattern), true);
    const HeadlessFrame& f = headless::LastFrame();
    ASSERT_EQ(f.width, 640);
    ASSERT_EQ(f.height, 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_EQ(f.At(x, y), AsFramePixel(Pattern(x, y))) << x << "," << y;
    EXPECT_EQ(crt.right, 640);
    EXPECT_EQ(crt.bottom, 480);
}

TEST_F(FrameTest, DoubleSizeClientMakesEveryLogicalPixelATwoByTwoBlock) {
    Open(1280, 960);
    DrawFrame(Logical(Pattern), true);
    const HeadlessFrame& f = headless::LastFrame();
    ASSERT_EQ(f.width, 1280);
    ASSERT_EQ(f.height, 960);
    for (int y = 0; y < 960; y += 7)
        for (int x = 0; x < 1280; x += 3) ASSERT_EQ(f.At(x, y), AsFramePixel(Pattern(x / 2, y / 2))) << x << "," << y;
}

TEST_F(FrameTest, SmallerClientStillShowsTheWholeLogicalScreen) {
    Open(320, 240);
    DrawFrame(Logical(Quadrant), true);
    const HeadlessFrame& f = headless::LastFrame();
    ASSERT_EQ(f.width, 320);
    ASSERT_EQ(f.height, 240);
    const int points[][2] = {{10, 10}, {300, 10}, {10, 230}, {300, 230}, {159, 119}, {160, 120}};
    for (const auto& p : points) {
        EXPECT_EQ(f.At(p[0], p[1]), AsFramePixel(Quadrant(p[0] * 2, p[1] * 2))) << p[0] << "," << p[1];
    }
}

TEST_F(FrameTest, MinimisedClientDrawsNothingAndLeaksNothing) {
    Open(0, 0);
    const DWORD before = qvtest::GdiObjects();
    for (int i = 0; i < 3; ++i) {
        BeginFrame(i % 2 == 0);
        EXPECT_NE(memDC, nullptr);
        EndFrame();
    }
    EXPECT_EQ(crt.right, 0);
    EXPECT_EQ(crt.bottom, 0);
    EXPECT_EQ(qvtest::GdiObjects(), before);
}

TEST_F(FrameTest, EitherOrderReadsTheClientRectangleAndFramesLeaveNoObjects) {
    Open(800, 600);
    const PixelGrid logical = Logical(Quadrant);
    BmpFile file(logical);
    Image screen(file.path());
    const DWORD before = qvtest::GdiObjects();
    for (bool readFirst : {false, true, false}) {
        BeginFrame(readFirst);
        EXPECT_EQ(crt.right, 800);
        EXPECT_EQ(crt.bottom, 600);
        screen.Draw_Image(memDC, Coord2{0, 0});
        EndFrame();
        EXPECT_EQ(headless::LastFrame().At(799, 599), AsFramePixel(Quadrant(639, 479)));
    }
    EXPECT_EQ(qvtest::GdiObjects(), before);
    EXPECT_EQ(memDC, nullptr);
    EXPECT_EQ(hBitmap, nullptr);
}

}  // namespace
