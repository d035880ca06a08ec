// surface.h -- the pixels behind a bitmap or the window: 32-bit colour or a 1-bit mask, one format each.
// Colour rows are 0x00RRGGBB, top row first, pitch = width. Mask rows hold one bit per pixel, the leftmost in
// the high bit, 1 = white, padded to a multiple of 2 bytes as a device-dependent bitmap's scan lines are.
#pragma once

#include <algorithm>
#include <cassert>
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
// when made (Surface::Allocate), so new elements are always zero.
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

// The pixels of one bitmap or of the window. Its stores are its own: every read goes through Read() and every
// write through Write(), which apply the rule for pixels an earlier owner left behind and drop the cache of
// opaque runs, so that no copy, loader or text routine can skip them.
class Surface {
public:
    class Reader;
    class Writer;
    class View;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Mono() const { return mono_; }
    int Stride() const { return stride_; }  // bytes per row: width * 4, or the mask's padded row
    // Unsigned, a negative coordinate is out of range too.
    bool Contains(int x, int y) const { return unsigned(x) < unsigned(width_) && unsigned(y) < unsigned(height_); }
    size_t StoreBytes() const { return rgb_.size() * sizeof(uint32_t) + bits_.size(); }

    // Gives the surface a zeroed (black) pixel store of width x height; false (the surface untouched) when the size
    // is negative or too large to allocate. Keeps the old store when the shape is unchanged.
    bool Allocate(int width, int height, bool mono);
    // Hands the surface to a new owner as if it were freshly allocated (all black): what was written becomes stale.
    void Recycle();
    // Changes whenever any surface's pixels move (a new store, lent pixels) or become stale, so that a View knows
    // whether it still holds. Writes to the pixels leave it. One count for all surfaces: checking it needs no load
    // through the surface, and the views it throws away are made again on their next read.
    static uint64_t Epoch() { return epoch_ / 2; }
    // What reading one pixel needs, for a DC's handle slot to keep: right while Epoch() is the view's. A surface
    // with stale pixels gives an empty view, so that such a read takes the long way, which clears them.
    View ViewOf() const;
    // Colour pixels of the same shape to draw in instead of the surface's own store, until lent again (nullptr gives
    // the store back): the window's framebuffer, lent for a frame, so that the frame is drawn where it is shown.
    // What the store held is not carried over; a frame paints the whole client area.
    void Lend(uint32_t* pixels) {
        if (pixels != lent_) NewEpoch();
        lent_ = pixels;
    }
    // The pixels as they are now, in a store of the copy's own: lent pixels are copied, never shared.
    Surface Snapshot() const {
        Surface copy = *this;
        if (lent_ != nullptr) {
            std::copy(lent_, lent_ + copy.rgb_.size(), copy.rgb_.begin());
            copy.lent_ = nullptr;
        }
        return copy;
    }

    // The pixels for reading, the stale ones cleared first.
    Reader Read() {
        if (HasStale()) ClearStale();
        return Reader(*this);
    }
    // The pixels for writing [left, right) x [top, bottom), inside the surface; opaque when the writer sets every
    // pixel in it (a colour-keyed copy does not). Writes outside the rectangle are not allowed.
    Writer Write(int left, int top, int right, int bottom, bool opaque = true);

    // Fills n pixels of row y from x with a colour (the nearer of black and white on a mask); inside the surface.
    void FillSpan(int x, int y, int n, uint32_t rgb);
    // Fills the part of [x0, x1) x [y0, y1) that lies inside the surface.
    void FillRect(int64_t x0, int64_t y0, int64_t x1, int64_t y1, uint32_t rgb);

    // The spans of pixels that are not the colour key, per row, for keyed copies out of this picture: kept until
    // the next write.
    const OpaqueRuns* Runs() const { return runs_.get(); }
    void KeepRuns(std::shared_ptr<const OpaqueRuns> runs) { runs_ = std::move(runs); }

    class Reader {
    public:
        // Row y of a colour surface.
        const uint32_t* RgbRow(int y) const { return s_->RgbBase() + static_cast<size_t>(y) * s_->width_; }
        // Pixel (x, y) of a mask: true for white.
        bool MonoGet(int x, int y) const { return (s_->MaskRow(y)[ByteOf(x)] & BitOf(x)) != 0; }
        // n pixels of row y from x as 0x00RRGGBB: a pointer into a colour surface, or scratch filled from a mask.
        const uint32_t* Span(int x, int y, int n, uint32_t* scratch) const;

    private:
        friend class Surface;
        explicit Reader(const Surface& s) : s_(&s) {}
        const Surface* s_;
    };

    // One pixel read without going through the surface: the row base, pitch and shape copied out of it.
    class View {
    public:
        // Whether the view holds (no pixels moved or went stale since it was made) for a mask, or for colour.
        bool HoldsMask() const { return tag_ == epoch_ + 1; }
        bool HoldsColour() const { return tag_ == epoch_; }
        uint64_t Epoch() const { return tag_ / 2; }
        bool Contains(int x, int y) const { return unsigned(x) < unsigned(width_) && unsigned(y) < unsigned(height_); }
        // Pixel (x, y), inside, of a mask: true for white.
        bool MonoGet(int x, int y) const { return (Row(y)[ByteOf(x)] & BitOf(x)) != 0; }
        // Pixel (x, y), inside, of a colour surface, 0x00RRGGBB.
        uint32_t RgbGet(int x, int y) const { return reinterpret_cast<const uint32_t*>(Row(y))[x]; }

    private:
        friend class Surface;
        const uint8_t* Row(int y) const { return base_ + size_t(uint32_t(y)) * uint32_t(stride_); }
        const uint8_t* base_ = nullptr;  // row 0
        uint64_t tag_ = 0;               // the epoch it was made in, doubled, plus 1 for a mask; 0 holds for nothing
        int stride_ = 0;                 // bytes per row
        int width_ = 0, height_ = 0;
    };

    class Writer {
    public:
        // Row y of a colour surface.
        uint32_t* RgbRow(int y) const {
            Check(y);
            return s_->RgbBase() + static_cast<size_t>(y) * s_->width_;
        }
        // Mask writes: one pixel; n pixels from v, 0 black, 1 white, 2 left as it is; n colours, those equal to
        // white becoming white and the rest black (a colour-to-monochrome copy).
        void MonoSet(int x, int y, bool white) const;
        void MonoWriteSpan(int x, int y, int n, const uint8_t* v) const;
        void MonoPack(int x, int y, int n, const uint32_t* v, uint32_t white) const;

    private:
        friend class Surface;
        Writer(Surface& s, int top, int bottom) : s_(&s), top_(top), bottom_(bottom) {}
        void Check(int y) const { assert(y >= top_ && y < bottom_); }
        Surface* s_;
        int top_, bottom_;
    };

private:
    // The mask's bit arithmetic, in this one place: the leftmost pixel of a byte in its high bit.
    static size_t ByteOf(int x) { return static_cast<uint32_t>(x) >> 3; }  // x >= 0
    static uint8_t BitOf(int x) { return static_cast<uint8_t>(0x80u >> (x & 7)); }
    uint32_t* RgbBase() { return lent_ ? lent_ : rgb_.data(); }
    const uint32_t* RgbBase() const { return lent_ ? lent_ : rgb_.data(); }
    uint8_t* MaskRow(int y) { return bits_.data() + static_cast<size_t>(y) * stride_; }
    const uint8_t* MaskRow(int y) const { return bits_.data() + static_cast<size_t>(y) * stride_; }
    void MonoFill(int x, int y, int n, bool white);
    void Fill(int x, int y, int n, uint32_t rgb);  // without the bookkeeping of Write

    bool HasStale() const { return staleRight_ > staleLeft_; }
    // Grows the rectangle [l, r) x [t, b) (empty when r <= l) to take in [left, right) x [top, bottom).
    static void Grow(int& l, int& t, int& r, int& b, int left, int top, int right, int bottom) {
        if (r <= l) {
            l = left, t = top, r = right, b = bottom;
            return;
        }
        l = std::min(l, left);
        t = std::min(t, top);
        r = std::max(r, right);
        b = std::max(b, bottom);
    }
    void ClearStale();
    void StaleBeforeWrite(int left, int top, int right, int bottom, bool opaque);

    int width_ = 0;
    int height_ = 0;
    bool mono_ = false;
    int stride_ = 0;
    // Pixels that still hold an earlier owner's picture but must read as black. They are cleared before the
    // surface is first read, or never when writes cover them first, as a frame's back buffer is covered by the
    // stage picture. (Beside the shape, which a pixel read needs too.)
    int staleLeft_ = 0, staleTop_ = 0, staleRight_ = 0, staleBottom_ = 0;
    std::vector<uint8_t, ZeroedAllocator<uint8_t>> bits_;   // mask bits
    std::vector<uint32_t, ZeroedAllocator<uint32_t>> rgb_;  // colour pixels
    uint32_t* lent_ = nullptr;                              // colour pixels lent in place of rgb_ (Lend)
    // The rectangle written since the pixels were last all black: what the next owner of a recycled surface
    // finds stale.
    int writtenLeft_ = 0, writtenTop_ = 0, writtenRight_ = 0, writtenBottom_ = 0;
    std::shared_ptr<const OpaqueRuns> runs_;
    // The epoch, doubled (kept so, a view's tag is one addition from it).
    static uint64_t epoch_;
    static void NewEpoch() { epoch_ += 2; }
};

inline Surface::Writer Surface::Write(int left, int top, int right, int bottom, bool opaque) {
    if (runs_) runs_.reset();
    if (HasStale()) StaleBeforeWrite(left, top, right, bottom, opaque);
    Grow(writtenLeft_, writtenTop_, writtenRight_, writtenBottom_, left, top, right, bottom);
    return Writer(*this, top, bottom);
}

}  // namespace gdi
