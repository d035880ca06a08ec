// bitmap.h -- making and retiring bitmap objects inside the GDI layer (for CreateCompatibleBitmap, the loaders
// and DeleteObject).
#pragma once

#include "gdi_internal.h"

namespace gdi {

// A new, counted, black bitmap; nullptr when the size cannot be allocated.
HBITMAP NewBitmap(int width, int height, bool mono);

// Frees a bitmap that has left the table of live objects. Its pixel store is kept for a while, so that the next
// bitmap of the same shape (the next frame's back buffer) needs no fresh memory and no clearing of what the
// next owner overwrites anyway.
void RetireBitmap(HBITMAP bitmap);

}  // namespace gdi
