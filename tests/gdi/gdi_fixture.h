// gdi_fixture.h -- GDI test helpers written against the Win32 calls only (they build for Windows too):
// memory DCs with their own bitmaps, pixels, patterns.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "test_window.h"

namespace gdit {

// A fresh window with that client size (the one before it goes).
inline HWND OpenWindow(int clientWidth, int clientHeight) { return testwin::Open(clientWidth, clientHeight); }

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

// Sets one pixel of a colour bitmap: a copy of a black monochrome pixel takes the destination DC's text
// colour. (A 1 x 1 Rectangle would draw nothing on the system: its outline excludes the right and bottom.)
inline void SetPx(HDC dc, int x, int y, COLORREF c) {
    HDC one = CreateCompatibleDC(nullptr);
    HBITMAP black = CreateCompatibleBitmap(one, 1, 1);  // monochrome, black
    HGDIOBJ old = SelectObject(one, black);
    const COLORREF text = SetTextColor(dc, c);
    BitBlt(dc, x, y, 1, 1, one, 0, 0, SRCCOPY);
    SetTextColor(dc, text);
    SelectObject(one, old);
    DeleteObject(black);
    DeleteDC(one);
}

// Sets one pixel of a monochrome bitmap to the nearer of black and white: a black colour pixel becomes white
// exactly when it is the source DC's background colour.
inline void SetMonoPx(HDC dc, int x, int y, COLORREF c) {
    const bool white = GetRValue(c) + GetGValue(c) + GetBValue(c) >= 3 * 128;
    HDC one = CreateCompatibleDC(nullptr);
    HBITMAP black = ColourBitmap(1, 1);
    HGDIOBJ old = SelectObject(one, black);
    SetBkColor(one, white ? RGB(0, 0, 0) : RGB(255, 255, 255));
    BitBlt(dc, x, y, 1, 1, one, 0, 0, SRCCOPY);
    SelectObject(one, old);
    DeleteObject(black);
    DeleteDC(one);
}

// A memory DC with its own new bitmap; both go away with it.
class BitmapDC {
public:
    BitmapDC(int width, int height, bool mono = false)
        : width_(width),
          height_(height),
          mono_(mono),
          dc_(CreateCompatibleDC(nullptr)),
          bitmap_(mono ? MonoBitmap(width, height) : ColourBitmap(width, height)) {
        old_ = SelectObject(dc_, bitmap_);
    }
    ~BitmapDC() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    BitmapDC(const BitmapDC&) = delete;
    BitmapDC& operator=(const BitmapDC&) = delete;

    HDC dc() const { return dc_; }
    HBITMAP bitmap() const { return bitmap_; }
    int width() const { return width_; }
    int height() const { return height_; }

    COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }
    void Set(int x, int y, COLORREF c) const { mono_ ? SetMonoPx(dc_, x, y, c) : SetPx(dc_, x, y, c); }
    // Fills the whole bitmap with one colour: one pixel stretched over everything.
    void Fill(COLORREF c) const {
        BitmapDC one(1, 1);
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
    bool mono_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

// The colours the cases draw with; magenta is the game's colour key.
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kGrey = RGB(0x40, 0x40, 0x40);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kMagenta = RGB(255, 0, 255);
const COLORREF kKey = kMagenta;

// Outlines the whole of c with a one-pixel pen of the given colour and no brush.
inline void OutlineWithPen(const BitmapDC& c, COLORREF colour) {
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ oldPen = SelectObject(c.dc(), pen);
    HGDIOBJ oldBrush = SelectObject(c.dc(), GetStockObject(NULL_BRUSH));
    Rectangle(c.dc(), 0, 0, c.width(), c.height());
    SelectObject(c.dc(), oldBrush);
    SelectObject(c.dc(), oldPen);
    DeleteObject(pen);
}

// A distinct colour per pixel of small pictures, none of them white, black or magenta.
inline COLORREF Pattern(int x, int y) { return RGB(x + 1, y + 1, 0x55); }

inline void FillPattern(const BitmapDC& c) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) c.Set(x, y, Pattern(x, y));
}

// "" when every pixel of c is what expect says, else the first difference.
inline std::string Differences(const BitmapDC& c, const std::function<COLORREF(int, int)>& expect) {
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            const COLORREF got = c.At(x, y), want = expect(x, y);
            if (got != want) {
                std::ostringstream s;
                s << "at (" << x << ", " << y << ") got 0x" << std::hex << got << " want 0x" << want;
                return s.str();
            }
        }
    }
    return "";
}

// A one-row picture of the given colours.
inline void SetRow(const BitmapDC& c, std::initializer_list<COLORREF> colours) {
    int x = 0;
    for (COLORREF v : colours) c.Set(x++, 0, v);
}

inline DWORD GdiObjects() { return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS); }

}  // namespace gdit
