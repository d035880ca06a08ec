// msimg32.h -- colour-keyed copies. docs/win32-gdi.md lists the GDI subset.
#pragma once

#include "types.h"

// Copies the source rectangle onto the destination rectangle leaving out every source pixel of exactly
// crTransparent (compared before any colour/monochrome conversion), stretched by nearest pixel when the
// extents differ; the destination is clipped at its bitmap's edges. FALSE for an invalid DC, a zero or
// negative extent, or a source rectangle that is not wholly inside the source bitmap.
BOOL WINAPI TransparentBlt(HDC hdcDest, int xoriginDest, int yoriginDest, int wDest, int hDest, HDC hdcSrc,
                           int xoriginSrc, int yoriginSrc, int wSrc, int hSrc, UINT crTransparent);
