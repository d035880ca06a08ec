// blit_fast.cpp -- the copies the game makes every frame, without the general engine's per-pixel mapping tables:
// unscaled copies (plain, colour-keyed over cached opaque runs, colour to monochrome a byte at a time) and
// stretches by whole factors. Each gives exactly the pixels of the general engine, which stays the reference.
#include "blit.h"

#include "colour.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <cstring>

// On x86-64 a few loops are built twice, with 256-bit vectors and without, and the processor picks one at load.
// Elsewhere (the browser's wasm32) the portable build alone, the same pixels.
#if defined(__x86_64__)
#define QV_AVX2_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define QV_AVX2_CLONES
#endif

namespace gdi {

// The spans of one picture's pixels that are not the key: row y's runs are runs[rowStart[y] .. rowStart[y + 1]).
// firstRun says where a copy that starts inside a block of kBlock columns finds its first run, so that a frame
// in the middle of a sheet does not walk its row's earlier frames.
struct OpaqueRuns {
    struct Run {
        int x, n;
    };
    static constexpr int kBlock = 16;
    uint32_t key = 0;
    int blocksPerRow = 0;
    std::vector<uint32_t> rowStart;
    std::vector<uint32_t> firstRun;  // [y * blocksPerRow + b]: the first run of row y ending after column b * kBlock
    std::vector<Run> runs;
};

namespace {

// Keyed copies up to this wide compare every pixel instead of walking the cached runs.
constexpr int kBlendWidth = 64;

// One axis of a copy without mirroring: destination pixels [d0, d0 + count) take source pixel s0 + (i / factor),
// i counted from the destination rectangle's start i0.
struct Span {
    int d0 = 0, count = 0;  // clipped destination pixels
    int s0 = 0;             // source pixel of the first one
    int phase = 0;          // how far into its block of `factor` the first pixel lies
};

// Normalises a rectangle with a negative extent, which runs from the origin pixel backwards. False when the
// two extents run in opposite directions (a mirror), which is left to the general engine.
bool Normalise(int64_t& d, int64_t& dw, int64_t& s, int64_t& sw) {
    if ((dw < 0) != (sw < 0)) return false;
    if (dw < 0) {
        d += dw + 1;
        dw = -dw;
        s += sw + 1;
        sw = -sw;
    }
    return true;
}

// The clipped run of destination pixels of a copy that enlarges by `factor` (1 when unscaled); false when none.
// Inline, so that an unscaled copy's (factor 1) needs no multiplication or division at all.
__attribute__((always_inline)) inline bool Clip(int64_t d, int64_t dw, int64_t s, int64_t factor, int dLimit,
                                                int sLimit, Span* out) {
    // Destination pixel i (0 <= i < dw) shows source s + i / factor; both must lie inside their surfaces.
    const int64_t i0 = std::max({int64_t(0), -d, s < 0 ? -s * factor : int64_t(0)});
    const int64_t i1 = std::min({dw, int64_t(dLimit) - d, (int64_t(sLimit) - s) * factor});
    if (i1 <= i0) return false;
    out->d0 = static_cast<int>(d + i0);
    out->count = static_cast<int>(i1 - i0);
    // Unscaled, as nearly every copy is, without a division.
    out->s0 = static_cast<int>(factor == 1 ? s + i0 : s + i0 / factor);
    out->phase = factor == 1 ? 0 : static_cast<int>(i0 % factor);
    return true;
}

// The source's runs for the key, made when missing. The copy writes only the destination, a surface of its own,
// so the runs stay alive through it.
const OpaqueRuns& RunsOf(Surface& s, const Surface::Reader& pixels, uint32_t key) {
    if (s.Runs() != nullptr && s.Runs()->key == key) return *s.Runs();
    auto r = std::make_shared<OpaqueRuns>();
    r->key = key;
    const int width = s.Width();
    r->rowStart.reserve(static_cast<size_t>(s.Height()) + 1);
    for (int y = 0; y < s.Height(); ++y) {
        r->rowStart.push_back(static_cast<uint32_t>(r->runs.size()));
        const uint32_t* row = pixels.RgbRow(y);
        int x = 0;
        while (x < width) {
            while (x < width && row[x] == key) ++x;
            const int start = x;
            while (x < width && row[x] != key) ++x;
            if (x > start) r->runs.push_back(OpaqueRuns::Run{start, x - start});
        }
    }
    r->rowStart.push_back(static_cast<uint32_t>(r->runs.size()));
    r->blocksPerRow = (width + OpaqueRuns::kBlock - 1) / OpaqueRuns::kBlock;
    r->firstRun.resize(static_cast<size_t>(r->blocksPerRow) * s.Height());
    for (int y = 0; y < s.Height(); ++y) {
        uint32_t i = r->rowStart[y];
        for (int b = 0; b < r->blocksPerRow; ++b) {
            while (i < r->rowStart[y + 1] && r->runs[i].x + r->runs[i].n <= b * OpaqueRuns::kBlock) ++i;
            r->firstRun[static_cast<size_t>(y) * r->blocksPerRow + b] = i;
        }
    }
    s.KeepRuns(r);
    return *r;
}

// Copies a block of a fixed size, which the compiler does in registers.
template <int kPixels>
inline void Block(uint32_t* out, const uint32_t* in) {
    std::memcpy(out, in, kPixels * sizeof(uint32_t));
}

// A sprite's runs are a few pixels long, shorter than a call to memcpy costs: up to 16 pixels go as two blocks
// of a fixed size that overlap in the middle.
inline void CopyPixels(uint32_t* __restrict out, const uint32_t* __restrict in, int n) {
    if (n >= 8) {
        if (n > 16) {
            std::memcpy(out, in, static_cast<size_t>(n) * sizeof(uint32_t));
            return;
        }
        Block<8>(out, in);
        Block<8>(out + n - 8, in + n - 8);
    } else if (n >= 4) {
        Block<4>(out, in);
        Block<4>(out + n - 4, in + n - 4);
    } else if (n >= 2) {
        Block<2>(out, in);
        Block<2>(out + n - 2, in + n - 2);
    } else if (n == 1) {
        out[0] = in[0];
    }
}

void KeyedRows(const Surface::Writer& out, Surface& src, const Surface::Reader& in, const Span& x, const Span& y,
               uint32_t key) {
    const OpaqueRuns& runs = RunsOf(src, in, key);
    const int sx0 = x.s0, sx1 = x.s0 + x.count;
    const uint32_t* first = runs.firstRun.data() + sx0 / OpaqueRuns::kBlock;
    for (int k = 0; k < y.count; ++k) {
        const int sy = y.s0 + k;
        const OpaqueRuns::Run* r = runs.runs.data() + first[static_cast<size_t>(sy) * runs.blocksPerRow];
        const OpaqueRuns::Run* end = runs.runs.data() + runs.rowStart[sy + 1];
        while (r != end && r->x + r->n <= sx0) ++r;
        const uint32_t* from = in.RgbRow(sy);
        uint32_t* to = out.RgbRow(y.d0 + k) + (x.d0 - sx0);
        for (; r != end && r->x < sx1; ++r) {
            const int a = std::max(r->x, sx0), b = std::min(r->x + r->n, sx1);
            CopyPixels(to + a, from + a, b - a);
        }
    }
}

// The rows of a narrow keyed copy n pixels wide (8 <= n <= 8 * kBlocks), each row a fixed run of blocks, the
// last one ending at the row's end.
template <int kBlocks>
__attribute__((always_inline)) inline void BlendBlocks(uint32_t* out, int outPitch, const uint32_t* in, int inPitch,
                                                       int rows, int n, uint32_t key) {
    const Pixels8 k = {key, key, key, key, key, key, key, key};
    for (int r = 0; r < rows; ++r, out += outPitch, in += inPitch) {
        for (int b = 0; b + 1 < kBlocks; ++b) KeyedBlock8(out + 8 * b, in + 8 * b, k);
        KeyedBlock8(out + n - 8, in + n - 8, k);
    }
}

// The rows of a narrow keyed copy, in 256-bit vectors where the processor has them (chosen once, at load). A
// sprite's row is a handful of blocks: one loop per block count, so that each row is a straight run of blocks.
QV_AVX2_CLONES void BlendRows(uint32_t* out, int outPitch, const uint32_t* in, int inPitch, int rows, int n,
                              uint32_t key) {
    static_assert(kBlendWidth == 64, "a case for every block count up to kBlendWidth");
    switch (n < 8 ? 0 : (n + 7) / 8) {
        case 1: return BlendBlocks<1>(out, outPitch, in, inPitch, rows, n, key);
        case 2: return BlendBlocks<2>(out, outPitch, in, inPitch, rows, n, key);
        case 3: return BlendBlocks<3>(out, outPitch, in, inPitch, rows, n, key);
        case 4: return BlendBlocks<4>(out, outPitch, in, inPitch, rows, n, key);
        case 5: return BlendBlocks<5>(out, outPitch, in, inPitch, rows, n, key);
        case 6: return BlendBlocks<6>(out, outPitch, in, inPitch, rows, n, key);
        case 7: return BlendBlocks<7>(out, outPitch, in, inPitch, rows, n, key);
        case 8: return BlendBlocks<8>(out, outPitch, in, inPitch, rows, n, key);
        default: break;
    }
    // Narrower than a block (or no pixels).
    for (int r = 0; r < rows; ++r)
        KeyedCopy(out + static_cast<ptrdiff_t>(r) * outPitch, in + static_cast<ptrdiff_t>(r) * inPitch, n, key);
}

// One destination row of a whole-factor stretch: each source pixel repeated `factor` times, the first one
// `phase` pixels into its block.
template <int kFactor>
void ExpandFixed(uint32_t* __restrict out, const uint32_t* __restrict in, int count, int phase) {
    int o = 0;
    if (phase != 0) {
        for (int p = phase; p < kFactor && o < count; ++p) out[o++] = in[0];
        ++in;
    }
    const int whole = (count - o) / kFactor;
    for (int j = 0; j < whole; ++j)
        for (int p = 0; p < kFactor; ++p) out[o + j * kFactor + p] = in[j];
    o += whole * kFactor;
    in += whole;
    for (; o < count; ++o) out[o] = in[0];
}

#if defined(__x86_64__)
// One 128-byte step of a row copy, asking for the bytes at `ahead` too.
__attribute__((target("avx2"), always_inline)) inline void Step128(char* to, const char* from, const char* ahead) {
    _mm_prefetch(ahead, _MM_HINT_T0);
    _mm_prefetch(ahead + 64, _MM_HINT_T0);
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + 32));
    const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + 64));
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + 96));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), a);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + 32), b);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + 64), c);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + 96), d);
}

// Rows of an unscaled copy out of a wider picture (the stage window out of the stage). The rows lie apart, so the
// processor's own prefetching starts afresh on each; each 128-byte step of a row asks for the same bytes three rows
// further down, which then arrive before the copy gets there. A row is walked from both ends toward its middle: the
// processor's prefetching runs on past the end of a row walked forwards, fetching pixels the copy never uses (the
// stage window's rows, 12 800 bytes apart, copied 12 % slower than the same bytes end to end), while from both
// ends each run-on lands in the other half (7 % slower).
__attribute__((target("avx2"))) void CopyRowsAhead(uint32_t* out, ptrdiff_t outPitch, const uint32_t* in,
                                                   ptrdiff_t inPitch, int rows, int n) {
    constexpr int kAhead = 3;
    const size_t bytes = static_cast<size_t>(n) * sizeof(uint32_t);
    for (int r = 0; r < rows; ++r, out += outPitch, in += inPitch) {
        const char* from = reinterpret_cast<const char*>(in);
        char* to = reinterpret_cast<char*>(out);
        if (bytes < 128) {
            std::memcpy(to, from, bytes);
            continue;
        }
        const char* ahead = reinterpret_cast<const char*>(r + kAhead < rows ? in + kAhead * inPitch : in);
        // The first and last steps where they fall, the ones between from where the destination starts a 32-byte
        // line, so that their stores split no line; the steps overlap, which a copy between two pictures allows.
        const size_t last = bytes - 128;
        Step128(to, from, ahead);
        Step128(to + last, from + last, ahead + last);
        size_t lo = 128 - (reinterpret_cast<uintptr_t>(to + 128) & 31);
        size_t hi = lo < last ? lo + (last - lo + 127) / 128 * 128 : lo;  // the steps [lo, hi) end before the row
        while (lo < hi) {
            Step128(to + lo, from + lo, ahead + lo);
            lo += 128;
            if (lo == hi) break;
            hi -= 128;
            Step128(to + hi, from + hi, ahead + hi);
        }
    }
}
#endif

// Doubling (the frame's stretch) into one row or two at once: eight source pixels become sixteen in two vector
// shuffles, stored once per row, so that the second row costs no reading back of the first.
template <bool kTwoRows>
inline void Double(uint32_t* __restrict out0, uint32_t* __restrict out1, const uint32_t* __restrict in, int count,
                   int phase) {
    int o = 0;
    if (phase != 0 && count > 0) {
        out0[0] = in[0];
        if (kTwoRows) out1[0] = in[0];
        o = 1;
        ++in;
    }
    // Pairs one at a time until the stores start a 32-byte line, so that none splits a line (a pair moves by 8
    // bytes: up to three pairs, or none that helps).
    for (int k = 0; k < 3 && o + 2 <= count && (reinterpret_cast<uintptr_t>(out0 + o) & 31) != 0; ++k, o += 2) {
        out0[o] = out0[o + 1] = in[0];
        if (kTwoRows) out1[o] = out1[o + 1] = in[0];
        ++in;
    }
    for (; o + 16 <= count; o += 16, in += 8) {
        Pixels8 v;
        std::memcpy(&v, in, sizeof v);
        const Pixels8 a = __builtin_shufflevector(v, v, 0, 0, 1, 1, 2, 2, 3, 3);
        const Pixels8 b = __builtin_shufflevector(v, v, 4, 4, 5, 5, 6, 6, 7, 7);
        std::memcpy(out0 + o, &a, sizeof a);
        std::memcpy(out0 + o + 8, &b, sizeof b);
        if (kTwoRows) {
            std::memcpy(out1 + o, &a, sizeof a);
            std::memcpy(out1 + o + 8, &b, sizeof b);
        }
    }
    for (int j = 0; o < count; ++o, ++j) {
        out0[o] = in[j >> 1];
        if (kTwoRows) out1[o] = in[j >> 1];
    }
}

// In 256-bit vectors where the processor has them (chosen once, at load); out1 may be nullptr for one row.
QV_AVX2_CLONES void DoubleRows(uint32_t* out0, uint32_t* out1, const uint32_t* in, int count, int phase) {
    if (out1 != nullptr) {
        Double<true>(out0, out1, in, count, phase);
    } else {
        Double<false>(out0, nullptr, in, count, phase);
    }
}

void Expand(uint32_t* out, const uint32_t* in, int count, int factor, int phase) {
    switch (factor) {
        case 2: ExpandFixed<2>(out, in, count, phase); return;
        case 3: ExpandFixed<3>(out, in, count, phase); return;
        case 4: ExpandFixed<4>(out, in, count, phase); return;
        default: break;
    }
    int o = 0;
    for (int p = phase; o < count; ++in, p = 0)
        for (; p < factor && o < count; ++p) out[o++] = *in;
}

}  // namespace

bool CopyFast(Surface& dst, Surface& src, const CopyRequest& q, uint32_t srcBk) {
    int64_t dx = q.xDest, dw = q.wDest, sx = q.xSrc, sw = q.wSrc;
    int64_t dy = q.yDest, dh = q.hDest, sy = q.ySrc, sh = q.hSrc;
    if (!Normalise(dx, dw, sx, sw) || !Normalise(dy, dh, sy, sh)) return false;
    // The whole factors; unscaled, as nearly every copy is, without a division.
    const int64_t fx = dw == sw ? 1 : dw % sw == 0 ? dw / sw : 0;
    const int64_t fy = dh == sh ? 1 : dh % sh == 0 ? dh / sh : 0;
    if (fx == 0 || fy == 0) return false;  // shrinking, or a ratio that is not whole
    const bool unscaled = fx == 1 && fy == 1;
    // Which cases: colour to colour at any whole factor, unkeyed; unscaled colour keyed, or colour to mask.
    if (src.Mono()) return false;
    if (dst.Mono() && (!unscaled || q.keyed)) return false;
    if (q.keyed && !unscaled) return false;

    Span x, y;
    const bool inside = unscaled ? Clip(dx, dw, sx, 1, dst.Width(), src.Width(), &x) &&
                                       Clip(dy, dh, sy, 1, dst.Height(), src.Height(), &y)
                                 : Clip(dx, dw, sx, fx, dst.Width(), src.Width(), &x) &&
                                       Clip(dy, dh, sy, fy, dst.Height(), src.Height(), &y);
    if (!inside) return true;  // nothing of it lies inside both surfaces
    const Surface::Reader in = src.Read();
    const Surface::Writer out = dst.Write(x.d0, y.d0, x.d0 + x.count, y.d0 + y.count, !q.keyed);

    if (dst.Mono()) {
        for (int k = 0; k < y.count; ++k) out.MonoPack(x.d0, y.d0 + k, x.count, in.RgbRow(y.s0 + k) + x.s0, srcBk);
        return true;
    }
    if (q.keyed) {
        // A sprite's rows are narrow: comparing every pixel in vector code beats walking its runs, whose lengths
        // the branches cannot guess. Wide copies, mostly key, skip it by the runs.
        if (x.count <= kBlendWidth) {
            BlendRows(out.RgbRow(y.d0) + x.d0, dst.Width(), in.RgbRow(y.s0) + x.s0, src.Width(), y.count, x.count,
                      q.key);
        } else {
            KeyedRows(out, src, in, x, y, q.key);
        }
        return true;
    }
    if (unscaled) {
        // Whole rows of two surfaces of one width lie end to end: one copy (the frame's 640 x 480 hand-over).
        if (x.count == dst.Width() && x.count == src.Width()) {
            std::memcpy(out.RgbRow(y.d0), in.RgbRow(y.s0), static_cast<size_t>(x.count) * y.count * sizeof(uint32_t));
            return true;
        }
#if defined(__x86_64__)
        static const bool avx2 = __builtin_cpu_supports("avx2");
        if (avx2) {
            CopyRowsAhead(out.RgbRow(y.d0) + x.d0, dst.Width(), in.RgbRow(y.s0) + x.s0, src.Width(), y.count, x.count);
            return true;
        }
#endif
        for (int k = 0; k < y.count; ++k)
            std::memcpy(out.RgbRow(y.d0 + k) + x.d0, in.RgbRow(y.s0 + k) + x.s0,
                        static_cast<size_t>(x.count) * sizeof(uint32_t));
        return true;
    }
    // Stretch: each source row is expanded into the first of its destination rows (the first two when doubling),
    // the others are copies of it.
    int phase = y.phase;
    int sourceRow = y.s0;
    const size_t rowBytes = static_cast<size_t>(x.count) * sizeof(uint32_t);
    for (int k = 0; k < y.count; phase = 0, ++sourceRow) {
        const int rows = std::min(static_cast<int>(fy) - phase, y.count - k);  // destination rows of this source row
        uint32_t* first = out.RgbRow(y.d0 + k) + x.d0;
        const uint32_t* from = in.RgbRow(sourceRow) + x.s0;
        int done = 1;
        if (fx == 2) {
            done = std::min(rows, 2);
            DoubleRows(first, done == 2 ? out.RgbRow(y.d0 + k + 1) + x.d0 : nullptr, from, x.count, x.phase);
        } else {
            Expand(first, from, x.count, static_cast<int>(fx), x.phase);
        }
        for (int r = done; r < rows; ++r) std::memcpy(out.RgbRow(y.d0 + k + r) + x.d0, first, rowBytes);
        k += rows;
    }
    return true;
}

}  // namespace gdi
