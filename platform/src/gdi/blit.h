// blit.h -- the one copy engine behind BitBlt, StretchBlt and TransparentBlt.
#pragma once

#include "dc.h"

#include <cstdint>
#include <cstring>

namespace gdi {

// How source pixels that fall into one destination pixel are merged when shrinking.
enum class Combine { Nearest, And, Or };

struct CopyRequest {
    // Extents nonzero; a negative one runs backwards from its origin pixel, which it includes, and mirrors the copy.
    int xDest, yDest, wDest, hDest;
    int xSrc, ySrc, wSrc, hSrc;
    Combine combine;
    bool keyed;    // leave out source pixels equal to key (compared in the source's own format)
    uint32_t key;  // 0x00RRGGBB
};

// Copies the pixels that are not the key, eight at a time as one vector (two halves where the processor's vectors
// are 128 bits): compare, pick, store, with no branch and no question of aliasing left to the compiler. A keyed copy
// gives the same pixels when repeated, so the last block may overlap the one before it instead of ending pixel by
// pixel.
using Pixels8 = uint32_t __attribute__((vector_size(32)));

inline void KeyedBlock8(uint32_t* out, const uint32_t* v, const Pixels8& key) {
    Pixels8 s, d;
    std::memcpy(&s, v, sizeof s);
    std::memcpy(&d, out, sizeof d);
    const Pixels8 r = s == key ? d : s;
    std::memcpy(out, &r, sizeof r);
}

inline void KeyedCopy(uint32_t* out, const uint32_t* v, int n, uint32_t key) {
    if (n < 8) {
        for (int i = 0; i < n; ++i)
            if (v[i] != key) out[i] = v[i];
        return;
    }
    const Pixels8 k = {key, key, key, key, key, key, key, key};
    for (int i = 0; i + 8 <= n; i += 8) KeyedBlock8(out + i, v + i, k);
    if (n % 8 != 0) KeyedBlock8(out + n - 8, v + n - 8, k);
}

// Copies between two live DCs, clipped at both surfaces; pixels that map outside either stay untouched.
void Copy(Dc* dest, Dc* src, const CopyRequest& request);

// The general engine behind Copy: every case, pixel by pixel over each axis' mapping. It is the reference that
// the fast paths must match.
void CopyGeneral(Dc* dest, Dc* src, const CopyRequest& request);

// The common cases between two distinct surfaces (blit_fast.cpp): unscaled and whole-factor colour copies,
// unscaled colour-keyed copies and colour-to-monochrome copies. srcBk is the source DC's background colour
// (0x00RRGGBB), which becomes white on a mask. False, with nothing drawn, for any other case.
bool CopyFast(Surface& dst, Surface& src, const CopyRequest& request, uint32_t srcBk);

}  // namespace gdi
