// frame_change.cpp -- where a frame differs from the one before it.
#include "frame_change.h"

#include <algorithm>
#include <cstring>

bool web::ChangedPart(const uint32_t* pixels, int width, int height, int pitch, const uint32_t* kept, int* left,
                      int* top, int* right, int* bottom) {
    *left = width;
    *right = 0;
    *top = height;
    *bottom = 0;
    for (int y = 0; y < height; ++y) {
        const uint32_t* a = pixels + static_cast<size_t>(y) * pitch;
        const uint32_t* b = kept + static_cast<size_t>(y) * width;
        int first = 0;
        // Two pixels at a time while they agree: most rows do, all along.
        for (uint64_t wa, wb; first + 2 <= width; first += 2) {
            std::memcpy(&wa, a + first, sizeof wa);
            std::memcpy(&wb, b + first, sizeof wb);
            if (wa != wb) break;
        }
        while (first < width && a[first] == b[first]) ++first;
        if (first == width) continue;
        int last = width - 1;
        while (a[last] == b[last]) --last;
        *left = std::min(*left, first);
        *right = std::max(*right, last + 1);
        if (*top == height) *top = y;
        *bottom = y + 1;
    }
    return *top < *bottom;
}
