// blit.h -- the one copy engine behind BitBlt, StretchBlt and TransparentBlt.
#pragma once

#include "dc.h"

#include <cstdint>

namespace gdi {

// How source pixels that fall into one destination pixel are merged when shrinking.
enum class Combine { Nearest, And, Or };

struct CopyRequest {
    int xDest, yDest, wDest, hDest;  // extents nonzero; negative ones name the rectangle before the origin
    int xSrc, ySrc, wSrc, hSrc;
    Combine combine;
    bool keyed;    // leave out source pixels equal to key (compared in the source's own format)
    uint32_t key;  // 0x00RRGGBB
};

// Copies the pixels that are not the key. Masks instead of a branch, in blocks of a fixed length over
// pointers that do not alias, so that the compiler turns each block into vector code. A keyed copy gives the same
// pixels when repeated, so the last block may overlap the one before it instead of ending pixel by pixel.
template <int kBlock>
inline void KeyedBlock(uint32_t* __restrict out, const uint32_t* __restrict v, uint32_t key) {
    for (int k = 0; k < kBlock; ++k) {
        const uint32_t s = v[k];
        const uint32_t keep = 0u - static_cast<uint32_t>(s == key);
        out[k] = (out[k] & keep) | (s & ~keep);
    }
}

inline void KeyedCopy(uint32_t* __restrict out, const uint32_t* __restrict v, int n, uint32_t key) {
    constexpr int kBlock = 8;
    if (n < kBlock) {
        for (int i = 0; i < n; ++i)
            if (v[i] != key) out[i] = v[i];
        return;
    }
    for (int i = 0; i + kBlock <= n; i += kBlock) KeyedBlock<kBlock>(out + i, v + i, key);
    if (n % kBlock != 0) KeyedBlock<kBlock>(out + n - kBlock, v + n - kBlock, key);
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
