// shapes.cpp -- GetPixel and Rectangle.
#include "gdi_internal.h"

#include "colour.h"

#include <algorithm>

using namespace gdi;

COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
    HDC dc = LiveDc(hdc);
    if (dc == nullptr) return CLR_INVALID;
    const Surface& s = DcSurface(dc);
    if (!s.Contains(x, y)) return CLR_INVALID;
    if (s.mono) return MonoGet(s, x, y) ? 0xFFFFFF : 0x000000;
    return ColorrefFromRgb(Rgb32Row(s, y)[x]);
}

BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    HDC dc = LiveDc(hdc);
    if (dc == nullptr) return FALSE;
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    Surface& s = DcSurface(dc);
    const bool outline = dc->pen->style != PS_NULL;
    // The right and bottom edges are excluded; without a pen the fill loses one more pixel each way.
    const int r = outline ? right : right - 1;
    const int b = outline ? bottom : bottom - 1;
    if (r <= left || b <= top) return TRUE;
    if (!dc->brush->hollow) {
        const uint32_t fill = RgbFromColorref(dc->brush->color);
        if (outline) {
            SurfaceFillRect(s, left + 1, top + 1, r - 1, b - 1, fill);
        } else {
            SurfaceFillRect(s, left, top, r, b, fill);
        }
    }
    if (outline) {
        const uint32_t ink = RgbFromColorref(dc->pen->color);
        SurfaceFillRect(s, left, top, r, top + 1, ink);          // top edge
        SurfaceFillRect(s, left, b - 1, r, b, ink);              // bottom edge
        SurfaceFillRect(s, left, top + 1, left + 1, b - 1, ink); // left edge
        SurfaceFillRect(s, r - 1, top + 1, r, b - 1, ink);       // right edge
    }
    return TRUE;
}
