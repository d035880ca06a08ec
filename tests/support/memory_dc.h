// memory_dc.h -- a memory DC with a bitmap of its own, to draw on and read back, and the count of live GDI
// objects. Written against the Win32 calls only, so that it builds for Windows too.
#pragma once

#include <windows.h>

#include <cstddef>
#include <type_traits>
#include <vector>

namespace qvtest {

// A black colour bitmap in the screen's format, made without a window (colour_bitmap_*.cpp: the layer's own
// on Linux, the screen's on Windows).
HBITMAP ColourBitmap(int width, int height);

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

enum class Format { Colour, Mono };

// A memory DC with its own new bitmap, black until drawn on; both go away with it.
class MemoryDC {
public:
    MemoryDC(int width, int height, Format format = Format::Colour)
        : width_(width),
          height_(height),
          mono_(format == Format::Mono),
          dc_(CreateCompatibleDC(nullptr)),
          bitmap_(mono_ ? MonoBitmap(width, height) : ColourBitmap(width, height)) {
        old_ = SelectObject(dc_, bitmap_);
    }
    // A colour one filled with one colour (a COLORREF or an integer literal; a bool is refused, as it reads
    // as a format).
    template <typename Colour, typename = std::enable_if_t<std::is_integral_v<Colour> && !std::is_same_v<Colour, bool>>>
    MemoryDC(int width, int height, Colour fill) : MemoryDC(width, height) {
        Fill(static_cast<COLORREF>(fill));
    }
    ~MemoryDC() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;

    bool ok() const { return dc_ != nullptr && bitmap_ != nullptr && old_ != nullptr; }
    HDC dc() const { return dc_; }
    HBITMAP bitmap() const { return bitmap_; }
    int width() const { return width_; }
    int height() const { return height_; }

    COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }
    void Set(int x, int y, COLORREF c) const { mono_ ? SetMonoPx(dc_, x, y, c) : SetPx(dc_, x, y, c); }
    // Fills the whole bitmap with one colour: one colour pixel stretched over everything (on a monochrome
    // bitmap white stays white and every other colour is black).
    void Fill(COLORREF c) const {
        MemoryDC one(1, 1);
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
    HGDIOBJ old_ = nullptr;
};

// Live GDI objects of this process.
inline DWORD GdiObjects() { return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS); }

}  // namespace qvtest
