// frame_change.h -- where a frame differs from the one before it: the page puts only that part on its canvas.
// Plain C++, so that it is tested on the desktop too.
#pragma once

#include <cstdint>

namespace web {

// The part of a frame (pitch pixels a row) that differs from the frame kept (width pixels a row, rows packed),
// as the rectangle of columns [*left, *right) and rows [*top, *bottom) that holds every differing pixel; false,
// and nothing to put, when none differs.
bool ChangedPart(const uint32_t* pixels, int width, int height, int pitch, const uint32_t* kept, int* left, int* top,
                 int* right, int* bottom);

}  // namespace web
