// work_area.h -- a window's rectangle kept on a screen: a place the system suggests may lie off every screen or
// be larger than one, and the window must still be there, whole, to be moved or closed.
#pragma once

namespace core {

struct Rect {
    long left = 0;
    long top = 0;
    long right = 0;
    long bottom = 0;
};

// The rectangle shrunk to fit the area where it is larger, then moved the least way into it. A rectangle of
// negative size counts as empty, at its left and top.
Rect KeptWithin(const Rect& r, const Rect& area);

}  // namespace core
