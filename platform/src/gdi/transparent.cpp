// transparent.cpp -- TransparentBlt: a colour-keyed copy, stretched by nearest pixel when the extents differ.
#include "blit.h"

#include "colour.h"

using namespace gdi;

BOOL WINAPI TransparentBlt(HDC hdcDest, int xoriginDest, int yoriginDest, int wDest, int hDest, HDC hdcSrc,
                           int xoriginSrc, int yoriginSrc, int wSrc, int hSrc, UINT crTransparent) {
    Dc* dest = LiveDc(hdcDest);
    Dc* src = LiveDc(hdcSrc);
    if (dest == nullptr || src == nullptr) return FALSE;
    // No mirroring and no empty copies; the source must lie wholly inside its bitmap (only the destination is
    // clipped).
    if (wDest <= 0 || hDest <= 0 || wSrc <= 0 || hSrc <= 0) return FALSE;
    const Surface& from = DcSurface(src);
    if (xoriginSrc < 0 || yoriginSrc < 0 || int64_t(xoriginSrc) + wSrc > from.Width() ||
        int64_t(yoriginSrc) + hSrc > from.Height()) {
        return FALSE;
    }
    Copy(dest, src,
         CopyRequest{xoriginDest, yoriginDest, wDest, hDest, xoriginSrc, yoriginSrc, wSrc, hSrc, Combine::Nearest, true,
                     RgbFromColorref(crTransparent & 0xFFFFFF)});
    return TRUE;
}
