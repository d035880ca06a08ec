// surface_mono.cpp -- the 1-bit mask format's writers: bit 7 of a byte is its leftmost pixel, 1 is white.
#include "surface.h"

namespace gdi {

namespace {

inline void SetBit(uint8_t& b, uint8_t bit, bool white) {
    b = white ? static_cast<uint8_t>(b | bit) : static_cast<uint8_t>(b & ~bit);
}

}  // namespace

void Surface::MonoFill(int x, int y, int n, bool white) {
    uint8_t* row = MaskRow(y);
    int i = x;
    const int end = x + n;
    // Partial byte at the start, whole bytes, partial byte at the end.
    for (; i < end && (i & 7) != 0; ++i) SetBit(row[ByteOf(i)], BitOf(i), white);
    const uint8_t full = white ? 0xFF : 0x00;
    for (; i + 8 <= end; i += 8) row[ByteOf(i)] = full;
    for (; i < end; ++i) SetBit(row[ByteOf(i)], BitOf(i), white);
}

void Surface::Writer::MonoSet(int x, int y, bool white) const {
    Check(y);
    SetBit(s_->MaskRow(y)[ByteOf(x)], BitOf(x), white);
}

void Surface::Writer::MonoWriteSpan(int x, int y, int n, const uint8_t* v) const {
    Check(y);
    uint8_t* row = s_->MaskRow(y);
    for (int i = 0; i < n; ++i) {
        if (v[i] > 1) continue;
        SetBit(row[ByteOf(x + i)], BitOf(x + i), v[i] != 0);
    }
}

void Surface::Writer::MonoPack(int x, int y, int n, const uint32_t* v, uint32_t white) const {
    Check(y);
    uint8_t* row = s_->MaskRow(y);
    int i = 0;
    for (; i < n && ((x + i) & 7) != 0; ++i) SetBit(row[ByteOf(x + i)], BitOf(x + i), v[i] == white);
    // Whole bytes at once.
    for (; i + 8 <= n; i += 8) {
        unsigned byte = 0;
        for (int k = 0; k < 8; ++k) byte |= v[i + k] == white ? BitOf(k) : 0u;
        row[ByteOf(x + i)] = static_cast<uint8_t>(byte);
    }
    for (; i < n; ++i) SetBit(row[ByteOf(x + i)], BitOf(x + i), v[i] == white);
}

}  // namespace gdi
