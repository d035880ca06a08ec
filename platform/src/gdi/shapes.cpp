// shapes.cpp -- GetPixel and Rectangle.
#include "dc.h"

#include "colour.h"

#include <algorithm>

using namespace gdi;

namespace {

// GetPixel when the slot's view no longer holds (the pixels moved, or stale ones wait to be cleared): read through
// the surface, then keep the view as it is now for the next call.
__attribute__((noinline)) COLORREF ReadThroughSurface(HDC hdc, Surface* surface, int x, int y) {
    if (surface == nullptr || !surface->Contains(x, y)) return CLR_INVALID;  // not a DC, or outside it
    Surface& s = *surface;
    const Surface::Reader pixels = s.Read();
    const COLORREF c = s.Mono() ? (pixels.MonoGet(x, y) ? 0xFFFFFF : 0x000000) : ColorrefFromRgb(pixels.RgbRow(y)[x]);
    Handles::SetSurface(hdc, &s);
    return c;
}

}  // namespace

// The collision test's call, many times a tick: from the handle's slot straight to the pixel.
COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
    const Handles::Pixels* p = Handles::PixelsOf(hdc);
    if (p == nullptr) return CLR_INVALID;
    const Surface::View& v = p->view;
    if (__builtin_expect(v.HoldsMask(), 1)) {  // the collision mask: the path laid out straight
        if (!v.Contains(x, y)) return CLR_INVALID;
        return v.MonoGet(x, y) ? 0xFFFFFF : 0x000000;
    }
    if (!v.HoldsColour()) return ReadThroughSurface(hdc, p->surface, x, y);
    if (!v.Contains(x, y)) return CLR_INVALID;
    return ColorrefFromRgb(v.RgbGet(x, y));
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
