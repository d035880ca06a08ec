// colour_bitmap_headless.cpp -- the test bitmaps' colour format on the layer: what CreateCompatibleBitmap gives
// for the window's paint DC, made without a window, so that a test's bitmaps leave the window it runs alone.
#include "memory_dc.h"

#include "gdi/bitmap.h"

namespace qvtest {

HBITMAP ColourBitmap(int width, int height) {
    gdi::Bitmap* bitmap = gdi::NewBitmap(width, height, false);
    return bitmap != nullptr ? bitmap->handle : nullptr;
}

}  // namespace qvtest
