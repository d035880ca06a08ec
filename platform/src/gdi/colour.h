// colour.h -- conversions between GDI COLORREF (0x00BBGGRR) and surface pixels (0x00RRGGBB).
#pragma once

#include <windows.h>

#include <cstdint>

namespace gdi {

inline uint32_t RgbFromColorref(COLORREF c) { return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu); }

inline COLORREF ColorrefFromRgb(uint32_t p) { return ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu); }

// A colour drawn on a monochrome bitmap becomes the nearer of black and white.
inline bool NearerIsWhite(uint32_t rgb) {
    const unsigned sum = ((rgb >> 16) & 0xFFu) + ((rgb >> 8) & 0xFFu) + (rgb & 0xFFu);
    return sum * 2 > 3u * 255u;
}

}  // namespace gdi
