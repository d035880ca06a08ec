// gdi_fixture.h -- GDI test helpers written against the Win32 calls only: canvases, pixels, patterns.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "headless.h"
#include "user32/qv_test_reset.h"

namespace gdit {

inline LRESULT CALLBACK TestProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

// Forgets the layer's window and opens a fresh one on the headless backend with that client size.
inline HWND OpenWindow(int clientWidth, int clientHeight, HeadlessScript script = HeadlessScript()) {
    QvUser32_ResetForTests();
    script.clientWidth = clientWidth;
    script.clientHeight = clientHeight;
    Headless_Start(script);
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = TestProc;
    wc.lpszClassName = "GdiTestWindow";
    RegisterClassExA(&wc);
    return CreateWindowExA(0, "GdiTestWindow", "gdi", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                           clientWidth + 20, clientHeight + 43, nullptr, nullptr, nullptr, nullptr);
}

// A colour bitmap, made as the game makes one: compatible with the window's paint DC.
inline HBITMAP ColourBitmap(int width, int height) {
    static HWND window = nullptr;
    RECT r;
    if (window == nullptr || !GetClientRect(window, &r)) window = OpenWindow(64, 48);
    PAINTSTRUCT ps;
    HDC paint = BeginPaint(window, &ps);
    HBITMAP b = CreateCompatibleBitmap(paint, width, height);
    EndPaint(window, &ps);
    return b;
}

// A monochrome bitmap: compatible with a fresh memory DC, which holds a monochrome bitmap.
inline HBITMAP MonoBitmap(int width, int height) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP b = CreateCompatibleBitmap(dc, width, height);
    DeleteDC(dc);
    return b;
}

// Sets one pixel: a one-pixel outline from a pen of that colour, with the hollow brush.
inline void SetPx(HDC dc, int x, int y, COLORREF c) {
    HPEN pen = CreatePen(PS_SOLID, 1, c);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, x, y, x + 1, y + 1);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

// A memory DC with its own new bitmap; both go away with it.
class Canvas {
public:
    Canvas(int width, int height, bool mono = false)
        : width_(width), height_(height), dc_(CreateCompatibleDC(nullptr)),
          bitmap_(mono ? MonoBitmap(width, height) : ColourBitmap(width, height)) {
        old_ = SelectObject(dc_, bitmap_);
    }
    ~Canvas() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return dc_; }
    HBITMAP bitmap() const { return bitmap_; }
    int width() const { return width_; }
    int height() const { return height_; }

    COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }
    void Set(int x, int y, COLORREF c) const { SetPx(dc_, x, y, c); }
    // Fills the whole canvas with one colour: one pixel stretched over everything.
    void Fill(COLORREF c) const {
        Canvas one(1, 1);
        one.Set(0, 0, c);
        StretchBlt(dc_, 0, 0, width_, height_, one.dc(), 0, 0, 1, 1, SRCCOPY);
    }
    // Every pixel, row by row.
    std::vector<COLORREF> Pixels() const {
        std::vector<COLORREF> v;
        v.reserve(static_cast<size_t>(width_) * height_);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) v.push_back(At(x, y));
        return v;
    }

private:
    int width_, height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

// A distinct colour per pixel of small pictures, none of them white, black or magenta.
inline COLORREF Pattern(int x, int y) { return RGB(x + 1, y + 1, 0x55); }

inline void FillPattern(const Canvas& c) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) c.Set(x, y, Pattern(x, y));
}

inline DWORD GdiObjects() { return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS); }

}  // namespace gdit
