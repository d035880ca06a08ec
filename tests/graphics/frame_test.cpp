// frame_test.cpp -- the back-buffer frame: one stretched copy of the 640 x 480 logical screen per frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frames.h"
#include "graphic.h"
#include "headless.h"
#include "pictures.h"
#include "memory_dc.h"
#include "test_window.h"

using qvtest::BmpFile;
using qvtest::PixelGrid;

namespace {

// The game's logical screen.
const int kLogicalW = 640;
const int kLogicalH = 480;

COLORREF Pattern(int x, int y) { return RGB(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8) | 0x80); }

// Quadrants of plain colour, so that shrinking keeps every sampled colour whole.
COLORREF Quadrant(int x, int y) {
    static const COLORREF colours[4] = {0x0000C0, 0x00C000, 0xC00000, 0x00C0C0};
    return colours[(x >= kLogicalW / 2 ? 1 : 0) + (y >= kLogicalH / 2 ? 2 : 0)];
}

// "" when every pixel of the frame is what expect says, else the first that is not.
std::string FirstOtherPixel(const HeadlessFrame& f, const std::function<COLORREF(int, int)>& expect) {
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x)
            if (qvtest::FrameColour(f, x, y) != expect(x, y)) return std::to_string(x) + "," + std::to_string(y);
    return "";
}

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

    // One frame showing the whole picture file as the logical screen (the game draws it from a file).
    void DrawFrame(const PixelGrid& logical, bool readClientFirst) {
        BmpFile file(logical);
        Image screen(file.path());
        ASSERT_TRUE(screen.is_bitmap_load);
        BeginFrame(readClientFirst);
        screen.Draw_Image(memDC, Coord2{0, 0});
        EndFrame();
    }

    static PixelGrid Logical(COLORREF (*paint)(int, int)) {
        PixelGrid c(kLogicalW, kLogicalH, 0);
        for (int y = 0; y < kLogicalH; ++y)
            for (int x = 0; x < kLogicalW; ++x) c.Set(x, y, paint(x, y));
        return c;
    }

    HWND window_ = nullptr;
};

// Every pixel of the client area shows the logical pixel under it, whatever the client's size.
TEST_F(FrameTest, TheWholeLogicalScreenIsStretchedOverTheClientArea) {
    const struct {
        const char* name;
        int clientW, clientH;
        COLORREF (*paint)(int, int);
    } cases[] = {
        {"the logical size: one to one", kLogicalW, kLogicalH, Pattern},
        {"double size: each logical pixel a two by two block", 2 * kLogicalW, 2 * kLogicalH, Pattern},
        {"half size: still the whole screen", kLogicalW / 2, kLogicalH / 2, Quadrant},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.clientW, c.clientH);
        DrawFrame(Logical(c.paint), true);
        EXPECT_EQ(crt.right, c.clientW);
        EXPECT_EQ(crt.bottom, c.clientH);
        const HeadlessFrame& f = headless::LastFrame();
        ASSERT_EQ(f.width, c.clientW);
        ASSERT_EQ(f.height, c.clientH);
        EXPECT_EQ(FirstOtherPixel(
                      f, [&](int x, int y) { return c.paint(x * kLogicalW / c.clientW, y * kLogicalH / c.clientH); }),
                  "");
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
        EXPECT_EQ(qvtest::FrameColour(headless::LastFrame(), 799, 599), Quadrant(639, 479));
    }
    EXPECT_EQ(qvtest::GdiObjects(), before);
    EXPECT_EQ(memDC, nullptr);
    EXPECT_EQ(hBitmap, nullptr);
}

}  // namespace
