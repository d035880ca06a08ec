// colour_bitmap_win32.cpp -- the test bitmaps' colour format on Windows: the screen's.
#include "memory_dc.h"

namespace qvtest {

HBITMAP ColourBitmap(int width, int height) {
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

}  // namespace qvtest
