// bitmap.h -- making bitmap objects inside the GDI layer (for CreateCompatibleBitmap and the loaders).
#pragma once

#include "gdi_internal.h"

namespace gdi {

// A new, counted, black bitmap; nullptr when the size cannot be allocated.
HBITMAP NewBitmap(int width, int height, bool mono);

}  // namespace gdi
