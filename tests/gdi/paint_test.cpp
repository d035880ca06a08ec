// paint_test.cpp -- BeginPaint/EndPaint: the client-sized window surface, presentation, the game's frame
// protocol at 1 : 1 and 2 : 1, a minimised window, resizing, and that a frame leaves no objects behind.
#include "frames.h"
#include "gdi_fixture.h"
#include "test_window_headless.h"

using namespace gdit;

namespace {

// The client area is 40 x 30, so (39, 29) is the last valid pixel, and column 40 and row 30 are
// already outside. What is drawn between the two calls reaches the screen as one frame when
// EndPaint runs.
TEST(GdiPaint, BeginPaintGivesAClientSizedSurfaceThatEndPaintPresents) {
    HWND w = OpenWindow(40, 30);
    const uint64_t framesBefore = headless::FramesPresented();
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(w, &ps);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(ps.hdc, dc);
    EXPECT_EQ(ps.rcPaint.left, 0);
    EXPECT_EQ(ps.rcPaint.top, 0);
    EXPECT_EQ(ps.rcPaint.right, 40);
    EXPECT_EQ(ps.rcPaint.bottom, 30);
    EXPECT_NE(GetPixel(dc, 39, 29), CLR_INVALID);
    EXPECT_EQ(GetPixel(dc, 40, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(dc, 0, 30), CLR_INVALID);
    SetPx(dc, 1, 2, RGB(1, 2, 3));
    EXPECT_TRUE(EndPaint(w, &ps));

    EXPECT_EQ(headless::FramesPresented(), framesBefore + 1);
    const HeadlessFrame& f = headless::LastFrame();
    ASSERT_EQ(f.width, 40);
    ASSERT_EQ(f.height, 30);
    // The pixel was set as RGB(1, 2, 3), which as a COLORREF is 0x030201; the frame keeps red in
    // the high byte, so the same colour reads 0x010203.
    EXPECT_EQ(f.At(1, 2), 0x010203u) << "frames are 0x00RRGGBB";
    EXPECT_EQ(GetPixel(dc, 1, 2), CLR_INVALID) << "the paint DC is given back by EndPaint";
}

TEST(GdiPaint, ThePaintDcTakesNoBitmapAndIsNotDeletedOrCounted) {
    HBITMAP b = ColourBitmap(4, 4);
    HWND w = OpenWindow(16, 16);
    // Taken after the bitmap and the window exist, so the comparison below sees only what
    // BeginPaint itself adds.
    const DWORD start = GdiObjects();
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(w, &ps);
    EXPECT_EQ(GdiObjects(), start);
    EXPECT_EQ(SelectObject(dc, b), nullptr) << "bitmaps go into memory DCs only";
    EXPECT_FALSE(DeleteDC(dc));
    // Two attributes are changed and left that way on purpose; the second BeginPaint has to show
    // black text and the black pen again.
    SetTextColor(dc, kRed);
    SelectObject(dc, GetStockObject(NULL_PEN));
    EndPaint(w, &ps);
    dc = BeginPaint(w, &ps);
    EXPECT_EQ(GetTextColor(dc), 0u) << "each paint starts from the defaults";
    EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_PEN)), GetStockObject(BLACK_PEN));
    EndPaint(w, &ps);
    DeleteObject(b);

    EXPECT_EQ(BeginPaint(nullptr, &ps), nullptr);
    EXPECT_EQ(BeginPaint(w, nullptr), nullptr);
    EXPECT_TRUE(EndPaint(w, nullptr)) << "EndPaint always succeeds";
}

// The frame protocol of the scenes: a back buffer at least 640 x 480 drawn in logical pixels, one stretch of
// the logical screen over the client area, and everything released again.
void DrawGameFrame(HWND w, HDC sprite, int clientW, int clientH, HDC* logicalOut = nullptr) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(w, &ps);
    HDC memDC = CreateCompatibleDC(hdc);
    // The logical screen is always 640 x 480, so the back buffer is never smaller than that, even
    // for a client area of 0 x 0.
    HBITMAP back = CreateCompatibleBitmap(hdc, std::max(clientW, 640), std::max(clientH, 480));
    HGDIOBJ old = SelectObject(memDC, back);
    // The background: a small picture stretched into 10 x 10 blocks, then single pixels on it.
    StretchBlt(memDC, 0, 0, 640, 480, sprite, 0, 0, 64, 48, SRCCOPY);
    SetPx(memDC, 0, 0, RGB(1, 1, 1));
    SetPx(memDC, 639, 479, RGB(2, 2, 2));
    SetPx(memDC, 321, 240, RGB(3, 3, 3));
    // A colour-keyed sprite through its own DC, a box and a text, as the drawing primitives do them.
    HDC tmp = CreateCompatibleDC(memDC);
    // Made from hdc and not from tmp: tmp still holds its monochrome stock bitmap, and a bitmap
    // compatible with it would be monochrome too.
    HBITMAP tmpBmp = CreateCompatibleBitmap(hdc, 8, 8);
    HGDIOBJ tmpOld = SelectObject(tmp, tmpBmp);
    TransparentBlt(memDC, 100, 100, 8, 8, tmp, 0, 0, 8, 8, 0xFF00FF);
    SelectObject(tmp, tmpOld);
    DeleteObject(tmpBmp);
    DeleteDC(tmp);
    HPEN pen = CreatePen(PS_SOLID, 1, 0x0000FF);
    HGDIOBJ oldPen = SelectObject(memDC, pen);
    HGDIOBJ oldBrush = SelectObject(memDC, GetStockObject(NULL_BRUSH));
    Rectangle(memDC, 300, 300, 495, 394);
    // The old pen goes back first, so the new one is no longer in use when it is deleted.
    SelectObject(memDC, oldPen);
    DeleteObject(pen);
    SelectObject(memDC, oldBrush);
    // Bottom and right alignment make (640, 480) the lower right corner of the text, so it grows
    // up and to the left from the corner of the screen.
    SetTextAlign(memDC, TA_BOTTOM | TA_RIGHT);
    SetBkMode(memDC, TRANSPARENT);
    SetTextColor(memDC, 0);
    TextOutA(memDC, 640, 480, "ver 0.5", 7);

    StretchBlt(hdc, 0, 0, clientW, clientH, memDC, 0, 0, 640, 480, SRCCOPY);
    if (logicalOut != nullptr) {
        // Keep a copy of the logical screen for the caller to compare with.
        BitBlt(*logicalOut, 0, 0, 640, 480, memDC, 0, 0, SRCCOPY);
    }
    // SelectObject returns the bitmap that leaves the DC, which is the back buffer, so one line
    // takes it out and deletes it.
    DeleteObject(SelectObject(memDC, old));
    DeleteDC(memDC);
    EndPaint(w, &ps);
}

TEST(GdiPaint, GameFrameStretchesEveryLogicalPixelToTheClientArea) {
    struct Case {
        int w, h;
    } cases[] = {{640, 480}, {1280, 960}};
    for (const Case& c : cases) {
        MemoryDC sprite(64, 48), logical(640, 480);
        FillPattern(sprite);
        HWND w = OpenWindow(c.w, c.h);
        // The sprite, the copy and the window are already there, so any difference after the call
        // comes from the frame alone.
        const DWORD start = GdiObjects();
        HDC keep = logical.dc();
        DrawGameFrame(w, sprite.dc(), c.w, c.h, &keep);
        EXPECT_EQ(GdiObjects(), start) << "a frame leaves nothing behind";

        const HeadlessFrame& f = headless::LastFrame();
        ASSERT_EQ(f.width, c.w);
        ASSERT_EQ(f.height, c.h);
        // Both sizes are whole multiples of 640 x 480, so each logical pixel covers scale x scale
        // screen pixels. At 1280 x 960, screen pixel (1279, 959) maps to logical (639, 479), index
        // 479 * 640 + 639 = 307199, the last one.
        const int scale = c.w / 640;
        const std::vector<COLORREF> src = logical.Pixels();
        int wrong = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                wrong += qvtest::FrameColour(f, x, y) != src[static_cast<size_t>(y / scale) * 640 + x / scale];
        EXPECT_EQ(wrong, 0) << c.w << " x " << c.h;
        EXPECT_EQ(f.At(c.w - 1, c.h - 1), 0x020202u);
        EXPECT_EQ(f.At(0, 0), 0x010101u);
    }
}

// A client area of 0 x 0 still gives a usable DC. Drawing on it reports success although no pixel
// is covered, and the complete game frame runs through as well and presents an empty frame.
TEST(GdiPaint, AMinimisedWindowPaintsNothingAndNothingBreaks) {
    MemoryDC sprite(64, 48);
    HWND w = OpenWindow(0, 0);
    const DWORD start = GdiObjects();
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(w, &ps);
    ASSERT_NE(hdc, nullptr);
    EXPECT_EQ(GetPixel(hdc, 0, 0), CLR_INVALID);
    // A zero size gives the 1 x 1 monochrome bitmap and not null, so it is a real object and has
    // to be deleted.
    HBITMAP degenerate = CreateCompatibleBitmap(hdc, 0, 0);
    BITMAP bm;
    ASSERT_EQ(GetObjectA(degenerate, sizeof(bm), &bm), static_cast<int>(sizeof(bm)));
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    DeleteObject(degenerate);
    EXPECT_TRUE(StretchBlt(hdc, 0, 0, 0, 0, sprite.dc(), 0, 0, 64, 48, SRCCOPY)) << "covers no pixels";
    EXPECT_TRUE(BitBlt(hdc, 0, 0, 64, 48, sprite.dc(), 0, 0, SRCCOPY));
    EXPECT_TRUE(Rectangle(hdc, 0, 0, 10, 10));
    EXPECT_TRUE(TextOutA(hdc, 0, 0, "00", 2));
    EndPaint(w, &ps);
    DrawGameFrame(w, sprite.dc(), 0, 0);
    EXPECT_EQ(headless::LastFrame().width, 0);
    EXPECT_EQ(headless::LastFrame().height, 0);
    EXPECT_EQ(GdiObjects(), start);
}

TEST(GdiPaint, TheSurfaceStaysBetweenFramesAndFollowsTheClientSize) {
    HeadlessScript script;
    script.Resize(1, 100, 50);
    HWND w = testwin::OpenScripted(40, 30, script);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(w, &ps);
    SetPx(dc, 5, 5, kRed);
    EndPaint(w, &ps);
    // A paint that draws nothing: the red pixel seen afterwards can only come from the surface of
    // the paint before.
    BeginPaint(w, &ps);
    EndPaint(w, &ps);
    EXPECT_EQ(headless::LastFrame().At(5, 5), 0xFF0000u) << "not cleared between frames";

    MSG msg;
    // The scripted resize takes effect while messages are fetched, so the new size is looked for
    // only after these calls.
    for (int i = 0; i < 3; ++i) PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
    dc = BeginPaint(w, &ps);
    EXPECT_EQ(ps.rcPaint.right, 100);
    EXPECT_EQ(ps.rcPaint.bottom, 50);
    EXPECT_NE(GetPixel(dc, 99, 49), CLR_INVALID);
    // Column 100 is the first one outside the new width, so the surface has grown to exactly the
    // client size.
    EXPECT_EQ(GetPixel(dc, 100, 0), CLR_INVALID);
    EndPaint(w, &ps);
    EXPECT_EQ(headless::LastFrame().width, 100);
    EXPECT_EQ(headless::LastFrame().height, 50);
}

}  // namespace
