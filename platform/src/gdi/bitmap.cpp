// bitmap.cpp -- device-dependent bitmaps: 32-bit colour or monochrome, as the reference DC dictates; the pixel
// stores of deleted bitmaps are recycled.
#include "bitmap.h"

#include <deque>

using namespace gdi;

namespace {

// Enough for the play scene's pictures and a full-screen back buffer; the newest are kept.
constexpr size_t kKeptBytes = size_t(32) << 20;
constexpr size_t kKeptStores = 6;

struct Kept {
    std::deque<Surface> stores;  // newest first
    size_t bytes = 0;
};

Kept& KeptStores() {
    static Kept* kept = new Kept;
    return *kept;
}

// A kept store of that shape, taken out of the keep; false when there is none.
bool TakeKept(int width, int height, bool mono, Surface* out) {
    Kept& k = KeptStores();
    for (auto it = k.stores.begin(); it != k.stores.end(); ++it) {
        if (it->Width() != width || it->Height() != height || it->Mono() != mono) continue;
        k.bytes -= it->StoreBytes();
        *out = std::move(*it);
        k.stores.erase(it);
        out->Recycle();
        return true;
    }
    return false;
}

}  // namespace

namespace gdi {

Bitmap* NewBitmap(int width, int height, bool mono) {
    Bitmap* b = new Bitmap;
    if (!TakeKept(width, height, mono, &b->surface) && !b->surface.Allocate(width, height, mono)) {
        delete b;
        return nullptr;
    }
    Enter(b, true);
    return b;
}

void DestroyBitmap(Bitmap* bitmap) {
    Leave(bitmap);
    Surface& s = bitmap->surface;
    const size_t bytes = s.StoreBytes();
    Kept& k = KeptStores();
    if (bytes > 0 && bytes <= kKeptBytes) {
        k.stores.push_front(std::move(s));
        k.bytes += bytes;
        while (k.bytes > kKeptBytes || k.stores.size() > kKeptStores) {
            k.bytes -= k.stores.back().StoreBytes();
            k.stores.pop_back();
        }
    }
    delete bitmap;
}

}  // namespace gdi

namespace {

HBITMAP HandleOf(Bitmap* b) { return b != nullptr ? b->handle : nullptr; }

}  // namespace

HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy) {
    Dc* dc = LiveDc(hdc);
    if (dc == nullptr || cx < 0 || cy < 0) return nullptr;
    if (cx == 0 || cy == 0) return HandleOf(NewBitmap(1, 1, true));
    // A memory DC gives its selected bitmap's format; the paint DC is the colour screen.
    const bool mono = !dc->isPaintDC && dc->bitmap->surface.Mono();
    return HandleOf(NewBitmap(cx, cy, mono));
}
