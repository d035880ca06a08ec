// bitmap.cpp -- device-dependent bitmaps: 32-bit colour or monochrome, as the reference DC dictates.
#include "bitmap.h"

using namespace gdi;

namespace gdi {

HBITMAP NewBitmap(int width, int height, bool mono) {
    HBITMAP b = new HBITMAP__;
    if (!SurfaceAllocate(&b->surface, width, height, mono)) {
        delete b;
        return nullptr;
    }
    Enter(b, Kind::Bitmap, true);
    return b;
}

}  // namespace gdi

HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy) {
    HDC dc = LiveDc(hdc);
    if (dc == nullptr || cx < 0 || cy < 0) return nullptr;
    if (cx == 0 || cy == 0) return NewBitmap(1, 1, true);
    // A memory DC gives its selected bitmap's format; the paint DC is the colour screen.
    const bool mono = !dc->isPaintDC && dc->bitmap->surface.mono;
    return NewBitmap(cx, cy, mono);
}
