// surface.cpp -- allocation of surfaces and the calls that dispatch on the pixel format.
#include "surface.h"

#include "colour.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace gdi {

namespace {

// Bigger than anything the game makes (its stage is 3200 x 720) by far, small enough to always be addressable.
constexpr int64_t kMaxPixels = int64_t(1) << 27;

int MonoStride(int width) { return ((width + 15) / 16) * 2; }

// Stores this big (a stage picture, a large back buffer) get memory of their own in huge pages where the system
// offers them: a few faults instead of thousands when the picture is first written.
constexpr size_t kHugePage = size_t(2) << 20;
constexpr size_t kOwnMappingBytes = 2 * kHugePage;

// Where such a store starts within its first page. Row copies between two buffers whose addresses differ by a
// few bytes modulo 4 KiB run many times slower on current x86 parts (the string-move microcode falls back to
// small steps), and a buffer from the C heap starts 16 bytes into its page: a store at the page's start made
// the window surface's hand-over to a heap buffer at 1280 x 960 take 3 ms instead of 0.2. Half a page away from
// both, a copy between it and any heap buffer, or another store like it, keeps its full speed.
constexpr size_t kOwnMappingOffset = 2048;

size_t MappedBytes(size_t bytes) { return (bytes + kOwnMappingOffset + kHugePage - 1) / kHugePage * kHugePage; }

}  // namespace

void* AllocateZeroedStore(size_t bytes) {
    if (bytes < kOwnMappingBytes) {
        void* p = std::calloc(bytes, 1);
        if (p == nullptr) throw std::bad_alloc();
        return p;
    }
    // Map one huge page more, then trim the ends so that what is left starts on a huge-page boundary.
    const size_t length = MappedBytes(bytes);
    void* raw = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const uintptr_t base = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = (base + kHugePage - 1) / kHugePage * kHugePage;
    if (aligned > base) munmap(raw, aligned - base);
    const uintptr_t end = base + length + kHugePage;
    if (end > aligned + length) munmap(reinterpret_cast<void*>(aligned + length), end - (aligned + length));
    madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned + kOwnMappingOffset);
}

void FreeZeroedStore(void* p, size_t bytes) {
    if (p == nullptr) return;
    if (bytes < kOwnMappingBytes) {
        std::free(p);
        return;
    }
    munmap(static_cast<char*>(p) - kOwnMappingOffset, MappedBytes(bytes));
}

bool SurfaceAllocate(Surface* s, int width, int height, bool mono) {
    if (width < 0 || height < 0 || int64_t(width) * height > kMaxPixels) return false;
    if (s->width == width && s->height == height && s->mono == mono) return true;
    Surface fresh;
    fresh.width = width;
    fresh.height = height;
    fresh.mono = mono;
    try {
        if (mono) {
            fresh.stride = MonoStride(width);
            fresh.bits.resize(static_cast<size_t>(fresh.stride) * height);
        } else {
            fresh.stride = width * 4;
            fresh.rgb.resize(static_cast<size_t>(width) * height);
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    *s = std::move(fresh);
    return true;
}

void ClearStale(Surface& s) {
    const int left = s.staleLeft, right = s.staleRight;
    for (int y = s.staleTop; y < s.staleBottom; ++y) {
        if (s.mono) {
            MonoFillSpan(s, left, y, right - left, false);
        } else {
            Rgb32FillSpan(s, left, y, right - left, 0);
        }
    }
    s.staleLeft = s.staleTop = s.staleRight = s.staleBottom = 0;
}

void StaleBeforeWrite(Surface& s, int left, int top, int right, int bottom, bool opaque) {
    const bool apart = right <= s.staleLeft || left >= s.staleRight || bottom <= s.staleTop || top >= s.staleBottom;
    if (apart) return;
    const bool covers = left <= s.staleLeft && right >= s.staleRight && top <= s.staleTop && bottom >= s.staleBottom;
    if (covers && opaque) {
        s.staleLeft = s.staleTop = s.staleRight = s.staleBottom = 0;
        return;
    }
    ClearStale(s);
}

void SurfaceRecycle(Surface& s) {
    s.runs.reset();
    if (s.writtenRight <= s.writtenLeft) return;
    if (!s.HasStale()) {
        s.staleLeft = s.writtenLeft;
        s.staleTop = s.writtenTop;
        s.staleRight = s.writtenRight;
        s.staleBottom = s.writtenBottom;
    } else {
        s.staleLeft = std::min(s.staleLeft, s.writtenLeft);
        s.staleTop = std::min(s.staleTop, s.writtenTop);
        s.staleRight = std::max(s.staleRight, s.writtenRight);
        s.staleBottom = std::max(s.staleBottom, s.writtenBottom);
    }
    s.writtenLeft = s.writtenTop = s.writtenRight = s.writtenBottom = 0;
}

const uint32_t* SurfaceReadSpan(const Surface& s, int x, int y, int n, uint32_t* scratch) {
    if (!s.mono) return Rgb32Row(s, y) + x;
    MonoReadSpan(s, x, y, n, scratch);
    return scratch;
}

void SurfaceFillSpan(Surface& s, int x, int y, int n, uint32_t rgb) {
    Written(s, x, y, x + n, y + 1);
    if (s.mono) {
        MonoFillSpan(s, x, y, n, NearerIsWhite(rgb));
    } else {
        Rgb32FillSpan(s, x, y, n, rgb);
    }
}

void SurfaceFillRect(Surface& s, int64_t x0, int64_t y0, int64_t x1, int64_t y1, uint32_t rgb) {
    const int left = static_cast<int>(std::max<int64_t>(x0, 0));
    const int top = static_cast<int>(std::max<int64_t>(y0, 0));
    const int right = static_cast<int>(std::min<int64_t>(x1, s.width));
    const int bottom = static_cast<int>(std::min<int64_t>(y1, s.height));
    if (right <= left) return;
    for (int y = top; y < bottom; ++y) SurfaceFillSpan(s, left, y, right - left, rgb);
}

}  // namespace gdi
