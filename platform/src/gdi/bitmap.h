// bitmap.h -- making and retiring bitmap objects inside the GDI layer (for CreateCompatibleBitmap, the loaders
// and DeleteObject).
#pragma once

#include "objects.h"

namespace gdi {

// A new, counted, black bitmap with its handle; nullptr when the size cannot be allocated.
Bitmap* NewBitmap(int width, int height, bool mono);

// Ends a bitmap: its handle leaves the table and the bitmap is freed. Its pixel store is kept for a while, so
// that the next bitmap of the same shape (the next frame's back buffer) needs no fresh memory and no clearing of
// what the next owner overwrites anyway.
void DestroyBitmap(Bitmap* bitmap);

}  // namespace gdi
