// work_area.cpp -- a rectangle kept within an area.
#include "work_area.h"

#include <algorithm>

namespace core {

namespace {

// One axis: [from, to) within [lo, hi).
void Keep(long* from, long* to, long lo, long hi) {
    const long room = std::max(0L, hi - lo);
    const long size = std::min(std::max(0L, *to - *from), room);
    *from = std::clamp(*from, lo, lo + room - size);
    *to = *from + size;
}

}  // namespace

Rect KeptWithin(const Rect& r, const Rect& area) {
    Rect k = r;
    Keep(&k.left, &k.right, area.left, area.right);
    Keep(&k.top, &k.bottom, area.top, area.bottom);
    return k;
}

}  // namespace core
