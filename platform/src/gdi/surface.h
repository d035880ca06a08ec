// surface.h -- the pixels behind a bitmap or the window: 32-bit colour or a 1-bit mask, one format each.
// Colour rows are 0x00RRGGBB, top row first, pitch = width. Mask rows hold one bit per pixel, the leftmost in
// the high bit, 1 = white, padded to a multiple of 2 bytes as a device-dependent bitmap's scan lines are.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace gdi {

// The most pixels a surface holds: bigger than anything the game makes (its stage is 3200 x 720) by far, small
// enough to always be addressable. The window's back buffer is one, so this bounds the window too.
constexpr int64_t kMaxSurfacePixels = int64_t(1) << 27;

struct OpaqueRuns;

// Pixel stores come zeroed from the system and new elements are left as that memory holds them: a new store
// costs no pass over its pixels, and a picture decoded into it touches each page once. Stores are sized once,
// when made (SurfaceAllocate), so new elements are always zero.
void* AllocateZeroedStore(size_t bytes);
void FreeZeroedStore(void* p, size_t bytes);

template <typename T>
struct ZeroedAllocator {
    using value_type = T;
    ZeroedAllocator() = default;
    template <typename U>
    ZeroedAllocator(const ZeroedAllocator<U>&) {}
    T* allocate(size_t n) { return static_cast<T*>(AllocateZeroedStore(n * sizeof(T))); }
    void deallocate(T* p, size_t n) { FreeZeroedStore(p, n * sizeof(T)); }
    template <typename U>
    void construct(U*) {}
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    template <typename U>
    bool operator==(const ZeroedAllocator<U>&) const {
        return true;
    }
    template <typename U>
    bool operator!=(const ZeroedAllocator<U>&) const {
        return false;
    }
};

struct Surface {
    int width = 0;
    int height = 0;
    bool mono = false;
    int stride = 0;  // bytes per row: width * 4, or the mask's padded row
    // Pixels that still hold an earlier owner's picture but must read as black. They are cleared before the
    // surface is first read, or never when writes cover them first, as a frame's back buffer is covered by the
    // stage picture. (Beside the shape, which a pixel read needs too.)
    int staleLeft = 0, staleTop = 0, staleRight = 0, staleBottom = 0;
    std::vector<uint8_t, ZeroedAllocator<uint8_t>> bits;   // mask bits
    std::vector<uint32_t, ZeroedAllocator<uint32_t>> rgb;  // colour pixels
    // The window's own framebuffer, when the backend lends it to the paint surface for a frame (pitch = width):
    // then the frame is drawn where it is shown, with no copy. Otherwise the pixels are rgb's.
    uint32_t* lent = nullptr;
    // The rectangle written since the pixels were last all black: what the next owner of a recycled surface
    // finds stale.
    int writtenLeft = 0, writtenTop = 0, writtenRight = 0, writtenBottom = 0;
    // The spans of pixels that are not the colour key, per row, for keyed copies out of this picture; made on
    // the first such copy and dropped by any write.
    std::shared_ptr<const OpaqueRuns> runs;

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    bool HasStale() const { return staleRight > staleLeft; }
};

// Clears the stale pixels before a write of [left, right) x [top, bottom) (see Written).
void StaleBeforeWrite(Surface& s, int left, int top, int right, int bottom, bool opaque);
// Clears the stale pixels now.
void ClearStale(Surface& s);

// Every write into a surface's pixels goes through here first, with the rectangle it touches; opaque when it
// sets every pixel in it (a colour-keyed copy does not). The format-level writers below leave that to their
// callers (fills, copies, loaders), which know the whole rectangle.
inline void Written(Surface& s, int left, int top, int right, int bottom, bool opaque = true) {
    if (s.runs) s.runs.reset();
    if (s.HasStale()) StaleBeforeWrite(s, left, top, right, bottom, opaque);
    if (s.writtenRight <= s.writtenLeft) {
        s.writtenLeft = left;
        s.writtenTop = top;
        s.writtenRight = right;
        s.writtenBottom = bottom;
        return;
    }
    s.writtenLeft = std::min(s.writtenLeft, left);
    s.writtenTop = std::min(s.writtenTop, top);
    s.writtenRight = std::max(s.writtenRight, right);
    s.writtenBottom = std::max(s.writtenBottom, bottom);
}

// Every read of a surface's pixels comes after this.
inline void BeforeRead(Surface& s) {
    if (s.HasStale()) ClearStale(s);
}

// Hands a surface to a new owner as if it were freshly allocated (all black): what was written becomes stale.
void SurfaceRecycle(Surface& s);

// Gives s a zeroed (black) pixel store of width x height; false (s untouched) when the size is negative or too
// large to allocate. Keeps the old store when the shape is unchanged.
bool SurfaceAllocate(Surface* s, int width, int height, bool mono);

// ---- 32-bit colour (surface_rgb32.cpp) ----
inline uint32_t* Rgb32Row(Surface& s, int y) {
    return (s.lent ? s.lent : s.rgb.data()) + static_cast<size_t>(y) * s.width;
}
inline const uint32_t* Rgb32Row(const Surface& s, int y) {
    return (s.lent ? s.lent : s.rgb.data()) + static_cast<size_t>(y) * s.width;
}
void Rgb32FillSpan(Surface& s, int x, int y, int n, uint32_t rgb);

// ---- 1-bit mask (surface_mono.cpp) ----
inline bool MonoGet(const Surface& s, int x, int y) {
    return (s.bits[static_cast<size_t>(y) * s.stride + (x >> 3)] & (0x80u >> (x & 7))) != 0;
}
void MonoSet(Surface& s, int x, int y, bool white);
void MonoFillSpan(Surface& s, int x, int y, int n, bool white);
// Unpacks n pixels from (x, y) as 0x000000 / 0xFFFFFF.
void MonoReadSpan(const Surface& s, int x, int y, int n, uint32_t* out);
// Writes n pixels from (x, y): v[i] is 0 (black), 1 (white) or 2 (leave the pixel as it is).
void MonoWriteSpan(Surface& s, int x, int y, int n, const uint8_t* v);

// ---- Either format ----
// n pixels of row y from x as 0x00RRGGBB: a pointer into a colour surface, or scratch filled from a mask.
const uint32_t* SurfaceReadSpan(const Surface& s, int x, int y, int n, uint32_t* scratch);
// Fills n pixels with a colour (the nearer of black and white on a mask); the span must lie inside.
void SurfaceFillSpan(Surface& s, int x, int y, int n, uint32_t rgb);
// Fills the part of [x0, x1) x [y0, y1) that lies inside the surface.
void SurfaceFillRect(Surface& s, int64_t x0, int64_t y0, int64_t x1, int64_t y1, uint32_t rgb);

}  // namespace gdi
