// Coord2D.cpp -- point and box operations; pure value code.
#include "Coord2D.h"

// Computes integer point and box results from the arguments alone; only Pos_limit writes back
// through its pointers.
const Coord2 operator+(const Coord2& A, const Coord2& B) { return Coord2{A.x + B.x, A.y + B.y}; }
const Coord2 operator-(const Coord2& A, const Coord2& B) { return Coord2{A.x - B.x, A.y - B.y}; }
bool operator==(const Coord2& A, const Coord2& B) { return A.x == B.x && A.y == B.y; }

// The minimum is tested first, so an inverted range still settles: with limits 0 and -5, -1
// becomes 0 but 3 becomes -5.
void Pos_limit(int* x, int* y, int x_min, int y_min, int x_max, int y_max) {
    if (*x < x_min) {
        *x = x_min;
    } else if (*x > x_max) {
        *x = x_max;
    }
    if (*y < y_min) {
        *y = y_min;
    } else if (*y > y_max) {
        *y = y_max;
    }
}

Box2D CreateBox2D(Coord2 std, Coord2 size, int flag) {
    Box2D box;
    box.left = std.x;
    box.top = std.y;
    // Exclusive edge: left 10 and width 5 give 15, with pixel 14 the last covered.
    box.right = std.x + size.x;
    box.bottom = std.y + size.y;
    return box;
}

const Box2D operator+(const Box2D& A, const Coord2& B) {
    Box2D box = A;
    box.left += B.x;
    box.right += B.x;
    box.top += B.y;
    box.bottom += B.y;
    return box;
}

const Box2D operator-(const Box2D& A, const Coord2& B) {
    Box2D box = A;
    box.left -= B.x;
    box.right -= B.x;
    box.top -= B.y;
    box.bottom -= B.y;
    return box;
}

bool IsBoxCollision(Box2D box1, Box2D box2) {
    // Strict comparisons reject touching boxes: right 10 against left 10 fails.
    return box1.left < box2.right && box2.left < box1.right && box1.top < box2.bottom && box2.top < box1.bottom;
}

bool IsInBox(Coord2 point, Box2D box) {
    // Inclusive, so a point on a shared edge lies in both boxes.
    return box.left <= point.x && point.x <= box.right && box.top <= point.y && point.y <= box.bottom;
}
