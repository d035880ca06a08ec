// shapes.cpp -- GetPixel and Rectangle.
#include "dc.h"

#include "colour.h"

#include <algorithm>

using namespace gdi;

COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
    Dc* dc = LiveDc(hdc);
    if (dc == nullptr) return CLR_INVALID;
    Surface& s = DcSurface(dc);
    if (!s.Contains(x, y)) return CLR_INVALID;
    const Surface::Reader pixels = s.Read();
    if (s.Mono()) return pixels.MonoGet(x, y) ? 0xFFFFFF : 0x000000;
    return ColorrefFromRgb(pixels.RgbRow(y)[x]);
}

BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    Dc* dc = LiveDc(hdc);
    if (dc == nullptr) return FALSE;
    // In 64 bits, so that no corner of the int range overflows.
    int64_t l = left, t = top, r = right, b = bottom;
    if (r < l) std::swap(l, r);
    if (b < t) std::swap(t, b);
    Surface& s = DcSurface(dc);
    const bool outline = dc->pen->style != PS_NULL;
    // The right and bottom edges are excluded; without a pen the fill loses one more pixel each way.
    if (!outline) {
        --r;
        --b;
    }
    if (r <= l || b <= t) return TRUE;
    // A one-pixel outline has no inside and no edge to draw: the system leaves it out.
    if (outline && r - l == 1 && b - t == 1) return TRUE;
    if (!dc->brush->hollow) {
        const uint32_t fill = RgbFromColorref(dc->brush->color);
        if (outline) {
            s.FillRect(l + 1, t + 1, r - 1, b - 1, fill);
        } else {
            s.FillRect(l, t, r, b, fill);
        }
    }
    if (outline) {
        const uint32_t ink = RgbFromColorref(dc->pen->color);
        s.FillRect(l, t, r, t + 1, ink);          // top edge
        s.FillRect(l, b - 1, r, b, ink);          // bottom edge
        s.FillRect(l, t + 1, l + 1, b - 1, ink);  // left edge
        s.FillRect(r - 1, t + 1, r, b - 1, ink);  // right edge
    }
    return TRUE;
}
