// blit.cpp -- BitBlt and StretchBlt over one row-wise copy engine with colour/monochrome conversion.
//
// Scaling maps pixel centres, as the system does, and a centre that falls exactly on the edge between two
// pixels belongs to the one before it (left or above). Enlarging, destination pixel i of an extent dw takes
// the source pixel under its centre, ceil((2i + 1) sw / 2dw) - 1, so a 2x stretch gives exact 2 x 2 blocks.
// Shrinking, each source pixel j belongs to the destination pixel its centre falls in, ceil((2j + 1) dw / 2sw)
// - 1: BLACKONWHITE (WHITEONBLACK) ANDs (ORs) all pixels of one destination pixel together in the source
// format, the conversion to the destination format coming after; COLORONCOLOR keeps the last of them.
#include "blit.h"

#include "colour.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace gdi {

namespace {

// The mapping along one axis: destination pixels [dst0, dst0 + count) and, for each, source pixels
// [first[k], last[k]) (already clipped to the source).
struct Axis {
    int dst0 = 0;
    int count = 0;
    bool unit = false;   // one to one, not mirrored: source = first[0] + k
    bool single = true;  // every range holds one pixel
    int srcMin = 0;
    int srcMax = 0;
    std::vector<int> first;
    std::vector<int> last;
};

int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

void BuildAxis(Axis& a, int64_t d, int64_t dw, int64_t s, int64_t sw, int dLimit, int sLimit, bool combine) {
    a.count = 0;
    a.first.clear();
    a.last.clear();
    const bool flipD = dw < 0;
    const bool flipS = sw < 0;
    // A negative extent runs from the origin pixel backwards: (origin + extent, origin].
    if (flipD) {
        d += dw + 1;
        dw = -dw;
    }
    if (flipS) {
        s += sw + 1;
        sw = -sw;
    }
    const bool mirror = flipD != flipS;
    a.unit = !mirror && dw == sw;
    const bool shrink = sw > dw;
    const bool merge = combine && shrink;
    a.single = !merge;

    const int64_t i0 = std::max<int64_t>(0, -d);
    const int64_t i1 = std::min<int64_t>(dw, int64_t(dLimit) - d);
    for (int64_t i = i0; i < i1; ++i) {
        const int64_t ip = mirror ? dw - 1 - i : i;
        int64_t j0, j1;
        if (shrink) {
            // The source pixels whose centres lie in (ip, ip + 1] of the destination.
            j0 = FloorDiv(2 * sw * ip - dw, 2 * dw) + 1;
            j1 = FloorDiv(2 * sw * (ip + 1) - dw, 2 * dw) + 1;
            if (!merge) j0 = j1 - 1;
        } else {
            // Unscaled, the mapping is the identity: no division per pixel.
            j0 = a.unit ? ip : ((2 * ip + 1) * sw + 2 * dw - 1) / (2 * dw) - 1;
            j1 = j0 + 1;
        }
        const int64_t lo = std::max<int64_t>(s + j0, 0);
        const int64_t hi = std::min<int64_t>(s + j1, sLimit);
        if (hi <= lo) {
            // The mapping is monotonic, so the pixels that reach the source form one run.
            if (a.count > 0) break;
            continue;
        }
        if (a.count == 0) a.dst0 = static_cast<int>(d + i);
        a.first.push_back(static_cast<int>(lo));
        a.last.push_back(static_cast<int>(hi));
        ++a.count;
    }
    if (a.count > 0) {
        a.srcMin = std::min(a.first.front(), a.first.back());
        a.srcMax = std::max(a.last.front(), a.last.back());
    }
}

inline uint32_t Merge(Combine c, uint32_t acc, uint32_t v) { return c == Combine::Or ? (acc | v) : (acc & v); }

// Scratch rows, reused from call to call (the layer runs on one thread).
struct Scratch {
    Axis x, y;
    std::vector<int> rel, relEnd;  // the x axis' source ranges, counted from its srcMin
    std::vector<uint32_t> span;
    std::vector<uint32_t> row;
    std::vector<uint8_t> flags;
};

Scratch& ScratchRows() {
    static Scratch* s = new Scratch;
    return *s;
}

// The source pixels for one destination row, merged, in the source's format as 0x00RRGGBB.
const uint32_t* GatherRow(const Surface::Reader& src, int r0, int r1, Combine combine, Scratch& sc) {
    const Axis& ax = sc.x;
    const int n = ax.count;
    if (ax.unit && r1 - r0 == 1) return src.Span(ax.first[0], r0, n, sc.span.data());
    uint32_t* __restrict out = sc.row.data();
    const int* __restrict from = sc.rel.data();  // first source column of each pixel, from srcMin
    const int* __restrict to = sc.relEnd.data();
    const int span = ax.srcMax - ax.srcMin;
    for (int r = r0; r < r1; ++r) {
        const uint32_t* __restrict s = src.Span(ax.srcMin, r, span, sc.span.data());
        if (r == r0 && ax.single) {
            for (int c = 0; c < n; ++c) out[c] = s[from[c]];
        } else if (ax.single) {
            for (int c = 0; c < n; ++c) out[c] = Merge(combine, out[c], s[from[c]]);
        } else {
            for (int c = 0; c < n; ++c) {
                uint32_t v = s[from[c]];
                for (int j = from[c] + 1; j < to[c]; ++j) v = Merge(combine, v, s[j]);
                out[c] = (r == r0) ? v : Merge(combine, out[c], v);
            }
        }
    }
    return out;
}

struct Translation {
    bool srcMono;
    uint32_t srcBk;    // colour to monochrome: this colour becomes white
    uint32_t dstBk;    // monochrome to colour: white becomes this
    uint32_t dstText;  // and black this
    bool keyed;
    uint32_t key;
};

void EmitRow(Surface& dst, int x, int y, int n, const uint32_t* v, const Translation& t, Scratch& sc) {
    const Surface::Writer pixels = dst.Write(x, y, x + n, y + 1, !t.keyed);
    if (!dst.Mono()) {
        uint32_t* out = pixels.RgbRow(y) + x;
        if (t.srcMono) {
            for (int i = 0; i < n; ++i) {
                if (t.keyed && v[i] == t.key) continue;
                out[i] = v[i] ? t.dstBk : t.dstText;
            }
        } else if (!t.keyed) {
            std::memcpy(out, v, static_cast<size_t>(n) * sizeof(uint32_t));
        } else {
            KeyedCopy(out, v, n, t.key);
        }
        return;
    }
    uint8_t* f = sc.flags.data();
    for (int i = 0; i < n; ++i) {
        if (t.keyed && v[i] == t.key) {
            f[i] = 2;
        } else {
            f[i] = t.srcMono ? (v[i] != 0) : (v[i] == t.srcBk);
        }
    }
    pixels.MonoWriteSpan(x, y, n, f);
}

}  // namespace

void Copy(Dc* dest, Dc* src, const CopyRequest& q) {
    Surface& dst = DcSurface(dest);
    Surface& from = DcSurface(src);
    if (&from != &dst && CopyFast(dst, from, q, RgbFromColorref(src->bkColor))) return;
    CopyGeneral(dest, src, q);
}

void CopyGeneral(Dc* dest, Dc* src, const CopyRequest& q) {
    Surface& dst = DcSurface(dest);
    Surface* from = &DcSurface(src);
    Surface::Reader in = from->Read();
    Surface snapshot;
    if (from == &dst) {
        // A copy within one bitmap reads the picture as it was before the copy.
        snapshot = dst.Snapshot();
        from = &snapshot;
        in = snapshot.Read();
    }
    const bool combine = q.combine != Combine::Nearest;
    Scratch& sc = ScratchRows();
    BuildAxis(sc.x, q.xDest, q.wDest, q.xSrc, q.wSrc, dst.Width(), from->Width(), combine);
    BuildAxis(sc.y, q.yDest, q.hDest, q.ySrc, q.hSrc, dst.Height(), from->Height(), combine);
    if (sc.x.count == 0 || sc.y.count == 0) return;
    sc.span.resize(static_cast<size_t>(sc.x.srcMax - sc.x.srcMin));
    sc.row.resize(static_cast<size_t>(sc.x.count));
    sc.flags.resize(static_cast<size_t>(sc.x.count));
    sc.rel.resize(static_cast<size_t>(sc.x.count));
    sc.relEnd.resize(static_cast<size_t>(sc.x.count));
    for (int c = 0; c < sc.x.count; ++c) {
        sc.rel[c] = sc.x.first[c] - sc.x.srcMin;
        sc.relEnd[c] = sc.x.last[c] - sc.x.srcMin;
    }

    Translation t;
    t.srcMono = from->Mono();
    t.srcBk = RgbFromColorref(src->bkColor);
    t.dstBk = RgbFromColorref(dest->bkColor);
    t.dstText = RgbFromColorref(dest->textColor);
    t.keyed = q.keyed;
    t.key = q.key;

    int prev0 = -1, prev1 = -1;
    const uint32_t* row = nullptr;
    for (int k = 0; k < sc.y.count; ++k) {
        const int r0 = sc.y.first[k];
        const int r1 = sc.y.last[k];
        // Rows that repeat a source row (stretching) reuse the gathered pixels.
        if (r0 != prev0 || r1 != prev1) {
            row = GatherRow(in, r0, r1, q.combine, sc);
            prev0 = r0;
            prev1 = r1;
        }
        EmitRow(dst, sc.x.dst0, sc.y.dst0 + k, sc.x.count, row, t, sc);
    }
}

}  // namespace gdi

using namespace gdi;

namespace {

bool RopSupported(const char* call, DWORD rop) {
    if (rop == SRCCOPY) return true;
    static bool told = false;
    if (!told) {
        told = true;
        std::fprintf(stderr, "%s: raster operation 0x%08X is not supported (only SRCCOPY); nothing is copied\n", call,
                     static_cast<unsigned>(rop));
    }
    return false;
}

}  // namespace

BOOL WINAPI BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop) {
    Dc* dest = LiveDc(hdc);
    Dc* src = LiveDc(hdcSrc);
    if (dest == nullptr || src == nullptr || !RopSupported("BitBlt", rop)) return FALSE;
    if (cx == 0 || cy == 0) return TRUE;
    Copy(dest, src, CopyRequest{x, y, cx, cy, x1, y1, cx, cy, Combine::Nearest, false, 0});
    return TRUE;
}

BOOL WINAPI StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc,
                       int wSrc, int hSrc, DWORD rop) {
    Dc* dest = LiveDc(hdcDest);
    Dc* src = LiveDc(hdcSrc);
    if (dest == nullptr || src == nullptr || !RopSupported("StretchBlt", rop)) return FALSE;
    if (wDest == 0 || hDest == 0) return TRUE;
    if (wSrc == 0 || hSrc == 0) return FALSE;
    Combine combine = Combine::Nearest;
    if (dest->stretchMode == BLACKONWHITE) combine = Combine::And;
    if (dest->stretchMode == WHITEONBLACK) combine = Combine::Or;
    Copy(dest, src, CopyRequest{xDest, yDest, wDest, hDest, xSrc, ySrc, wSrc, hSrc, combine, false, 0});
    return TRUE;
}
