// surface_mono.cpp -- the 1-bit mask format: bit 7 of a byte is its leftmost pixel, 1 is white.
#include "surface.h"

namespace gdi {

namespace {

inline uint8_t* RowBits(Surface& s, int y) { return s.bits.data() + static_cast<size_t>(y) * s.stride; }
inline const uint8_t* RowBits(const Surface& s, int y) { return s.bits.data() + static_cast<size_t>(y) * s.stride; }
inline uint8_t Mask(int x) { return static_cast<uint8_t>(0x80u >> (x & 7)); }

}  // namespace

void MonoSet(Surface& s, int x, int y, bool white) {
    uint8_t& b = RowBits(s, y)[x >> 3];
    b = white ? static_cast<uint8_t>(b | Mask(x)) : static_cast<uint8_t>(b & ~Mask(x));
}

void MonoFillSpan(Surface& s, int x, int y, int n, bool white) {
    uint8_t* row = RowBits(s, y);
    int i = x;
    const int end = x + n;
    // Partial byte at the start, whole bytes, partial byte at the end.
    for (; i < end && (i & 7) != 0; ++i) MonoSet(s, i, y, white);
    const uint8_t full = white ? 0xFF : 0x00;
    for (; i + 8 <= end; i += 8) row[i >> 3] = full;
    for (; i < end; ++i) MonoSet(s, i, y, white);
}

void MonoReadSpan(const Surface& s, int x, int y, int n, uint32_t* out) {
    const uint8_t* row = RowBits(s, y);
    for (int i = 0; i < n; ++i) {
        const int px = x + i;
        out[i] = (row[px >> 3] & Mask(px)) ? 0xFFFFFFu : 0u;
    }
}

void MonoWriteSpan(Surface& s, int x, int y, int n, const uint8_t* v) {
    uint8_t* row = RowBits(s, y);
    for (int i = 0; i < n; ++i) {
        if (v[i] > 1) continue;
        const int px = x + i;
        uint8_t& b = row[px >> 3];
        b = v[i] ? static_cast<uint8_t>(b | Mask(px)) : static_cast<uint8_t>(b & ~Mask(px));
    }
}

}  // namespace gdi
