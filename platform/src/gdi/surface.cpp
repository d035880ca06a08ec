// surface.cpp -- allocation of surfaces and the calls that dispatch on the pixel format.
#include "surface.h"

#include "colour.h"

#include <algorithm>
#include <new>

namespace gdi {

namespace {

// Bigger than anything the game makes (its stage is 3200 x 720) by far, small enough to always be addressable.
constexpr int64_t kMaxPixels = int64_t(1) << 27;

int MonoStride(int width) { return ((width + 15) / 16) * 2; }

}  // namespace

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
