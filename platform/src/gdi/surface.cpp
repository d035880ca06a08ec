// surface.cpp -- allocation of surfaces, the stale-pixel rule and the calls that dispatch on the pixel format.
#include "surface.h"

#include "colour.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace gdi {

namespace {

int MonoStride(int width) { return ((width + 15) / 16) * 2; }

// Stores this big (a sprite sheet, a mask, a back buffer) get memory of their own, all at the offset below. From
// the C heap, a store's place within a cache line depended on the heap; a row copy between two buffers placed
// differently within their lines splits every other vector access across two lines (the stage's copy into a
// 640 x 480 back buffer ran 6 % slower for it).
constexpr size_t kOwnMappingBytes = size_t(64) << 10;
// Stores this big (a stage picture, a back buffer, the window surface) come in huge pages where the system offers
// them: a few faults instead of hundreds when the picture is first written, and a frame's copies between them ran
// 3-5 % faster than between scattered small pages. A 640 x 480 store leaves most of a second huge page unused; a
// frame has a few.
constexpr size_t kHugePage = size_t(2) << 20;
constexpr size_t kHugeMappingBytes = size_t(1) << 20;
constexpr size_t kPage = 4096;

// Where such a store starts within its first page. Row copies between two buffers whose addresses differ by a
// few bytes modulo 4 KiB run many times slower on current x86 parts (the string-move microcode falls back to
// small steps), and a large buffer from the C heap starts 16 bytes into its page: a store at the page's start made
// the window surface's hand-over to a heap buffer at 1280 x 960 take 3 ms instead of 0.2. Half a page away from
// both, a copy between it and any heap buffer, or another store like it, keeps its full speed; 16 bytes past the
// half, it lies within its cache lines as those heap buffers do (the headless backend's record of each frame is
// one), so that a copy between the two splits no line. The fast copies align their stores to the line.
constexpr size_t kOwnMappingOffset = 2048 + 16;

size_t MappedBytes(size_t bytes) {
    const size_t unit = bytes < kHugeMappingBytes ? kPage : kHugePage;
    return (bytes + kOwnMappingOffset + unit - 1) / unit * unit;
}

}  // namespace

void* AllocateZeroedStore(size_t bytes) {
    if (bytes < kOwnMappingBytes) {
        void* p = std::calloc(bytes, 1);
        if (p == nullptr) throw std::bad_alloc();
        return p;
    }
    const size_t length = MappedBytes(bytes);
    if (bytes < kHugeMappingBytes) {
        void* raw = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED) throw std::bad_alloc();
        return static_cast<char*>(raw) + kOwnMappingOffset;
    }
    // Map one huge page more, then trim the ends so that what is left starts on a huge-page boundary.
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

uint64_t Surface::epoch_ = 2;

Surface::View Surface::ViewOf() const {
    View v;
    if (HasStale()) return v;
    v.base_ = mono_ ? bits_.data() : reinterpret_cast<const uint8_t*>(RgbBase());
    v.tag_ = epoch_ + (mono_ ? 1 : 0);
    v.stride_ = stride_;
    v.width_ = width_;
    v.height_ = height_;
    return v;
}

bool Surface::Allocate(int width, int height, bool mono) {
    if (width < 0 || height < 0 || int64_t(width) * height > kMaxSurfacePixels) return false;
    if (width_ == width && height_ == height && mono_ == mono) return true;
    Surface fresh;
    fresh.width_ = width;
    fresh.height_ = height;
    fresh.mono_ = mono;
    try {
        if (mono) {
            fresh.stride_ = MonoStride(width);
            fresh.bits_.resize(static_cast<size_t>(fresh.stride_) * height);
        } else {
            fresh.stride_ = width * 4;
            fresh.rgb_.resize(static_cast<size_t>(width) * height);
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    *this = std::move(fresh);
    NewEpoch();  // the pixels moved
    return true;
}

void Surface::Fill(int x, int y, int n, uint32_t rgb) {
    if (mono_) {
        MonoFill(x, y, n, NearerIsWhite(rgb));
    } else {
        uint32_t* row = RgbBase() + static_cast<size_t>(y) * width_ + x;
        std::fill(row, row + n, rgb);
    }
}

void Surface::ClearStale() {
    for (int y = staleTop_; y < staleBottom_; ++y) Fill(staleLeft_, y, staleRight_ - staleLeft_, 0);
    staleLeft_ = staleTop_ = staleRight_ = staleBottom_ = 0;
}

void Surface::StaleBeforeWrite(int left, int top, int right, int bottom, bool opaque) {
    const bool apart = right <= staleLeft_ || left >= staleRight_ || bottom <= staleTop_ || top >= staleBottom_;
    if (apart) return;
    const bool covers = left <= staleLeft_ && right >= staleRight_ && top <= staleTop_ && bottom >= staleBottom_;
    if (covers && opaque) {
        staleLeft_ = staleTop_ = staleRight_ = staleBottom_ = 0;
        return;
    }
    ClearStale();
}

void Surface::Recycle() {
    runs_.reset();
    if (writtenRight_ <= writtenLeft_) return;
    NewEpoch();
    Grow(staleLeft_, staleTop_, staleRight_, staleBottom_, writtenLeft_, writtenTop_, writtenRight_, writtenBottom_);
    writtenLeft_ = writtenTop_ = writtenRight_ = writtenBottom_ = 0;
}

const uint32_t* Surface::Reader::Span(int x, int y, int n, uint32_t* scratch) const {
    if (!s_->mono_) return RgbRow(y) + x;
    for (int i = 0; i < n; ++i) scratch[i] = MonoGet(x + i, y) ? 0xFFFFFFu : 0u;
    return scratch;
}

void Surface::FillSpan(int x, int y, int n, uint32_t rgb) {
    Write(x, y, x + n, y + 1);
    Fill(x, y, n, rgb);
}

void Surface::FillRect(int64_t x0, int64_t y0, int64_t x1, int64_t y1, uint32_t rgb) {
    const int left = static_cast<int>(std::max<int64_t>(x0, 0));
    const int top = static_cast<int>(std::max<int64_t>(y0, 0));
    const int right = static_cast<int>(std::min<int64_t>(x1, width_));
    const int bottom = static_cast<int>(std::min<int64_t>(y1, height_));
    if (right <= left || bottom <= top) return;
    Write(left, top, right, bottom);
    for (int y = top; y < bottom; ++y) Fill(left, y, right - left, rgb);
}

}  // namespace gdi
