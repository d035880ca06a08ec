// picture_point.cpp -- picture pixels from client pixels and back.
#include "picture_point.h"

#include <cstdlib>

namespace core {

int PictureCoord(long client, int logical, long size) {
    const float factor = static_cast<float>(logical) / static_cast<float>(size);
    const float product = static_cast<float>(client) * factor;
    return static_cast<int>(product);
}

long ClientCoordFor(int picture, int logical, long size) {
    if (size <= 0) return picture;
    // The exact inverse of "client * logical / size, truncated", then a look around it for the single-precision
    // computation's own answer: the two differ by rounding at most.
    const long long scaled = static_cast<long long>(picture) * size;
    long guess = static_cast<long>(picture >= 0 ? (scaled + logical - 1) / logical : -((-scaled) / logical));
    long best = guess;
    long bestMiss = -1;
    for (long c = guess - 2; c <= guess + 2; ++c) {
        const long miss = std::labs(static_cast<long>(PictureCoord(c, logical, size)) - picture);
        if (bestMiss < 0 || miss < bestMiss) {
            best = c;
            bestMiss = miss;
        }
    }
    return best;
}

}  // namespace core
