// Coord2D.h -- integer points, sizes and boxes, with the arithmetic and tests the game needs.
#pragma once

struct Coord2 {
    int x;
    int y;
};

// Edges in this order: top, left, bottom, right. right and bottom lie one past the last covered pixel.
struct Box2D {
    int top;
    int left;
    int bottom;
    int right;
};

#define SplitPos(i) (i).x, (i).y

const Coord2 operator+(const Coord2& A, const Coord2& B);
const Coord2 operator-(const Coord2& A, const Coord2& B);
bool operator==(const Coord2& A, const Coord2& B);

// Clamps each axis: below the minimum gives the minimum, otherwise above the maximum gives the maximum.
void Pos_limit(int* x, int* y, int x_min, int y_min, int x_max, int y_max);
// A box from an anchor and a size. Only code 7 (std is the top-left corner) is used; every other code
// gives the same box as 7.
Box2D CreateBox2D(Coord2 std, Coord2 size, int flag);

const Box2D operator+(const Box2D& A, const Coord2& B);
const Box2D operator-(const Box2D& A, const Coord2& B);

// Overlap with positive area: boxes that only share an edge do not collide.
bool IsBoxCollision(Box2D box1, Box2D box2);
// The point lies in the box, all four edges included.
bool IsInBox(Coord2 point, Box2D box);
