// geometry_test.cpp -- points, boxes, clamping and the two containment tests.
#include <gtest/gtest.h>

#include "Coord2D.h"
#include "common.h"

namespace {

// Checks the integer helpers for positions and boxes against tables of literal values; the tests
// share no state. Box2D lists top, left, bottom, right, so y comes before x, while Coord2 takes x
// first, and the tables are easy to misread if this is forgotten. The two containment tests treat
// edges differently: boxes that merely touch do not collide, but a point on an edge is inside.
TEST(GeometryTest, PosLimitClampsEachAxisLowerBoundFirst) {
    const struct {
        int x, y, xmin, ymin, xmax, ymax, ex, ey;
    } cases[] = {
        {-5, 10, 0, 0, 2560, 240, 0, 10},        {0, 0, 0, 0, 2560, 240, 0, 0},
        {2560, 240, 0, 0, 2560, 240, 2560, 240}, {2561, 241, 0, 0, 2560, 240, 2560, 240},
        {-3, -3, 0, 0, -40, -40, 0, 0},    // a stage narrower than the screen: below the minimum wins
        {5, 5, 0, 0, -40, -40, -40, -40},  // otherwise the maximum
        {3000, -1, 0, 0, 2560, 240, 2560, 0},
    };
    for (const auto& c : cases) {
        // Pos_limit changes the values through its pointers, so each case works on copies.
        int x = c.x, y = c.y;
        Pos_limit(&x, &y, c.xmin, c.ymin, c.xmax, c.ymax);
        EXPECT_EQ(x, c.ex) << c.x;
        EXPECT_EQ(y, c.ey) << c.y;
    }
}

TEST(GeometryTest, CreateBox2DFromTopLeftCornerAndSize) {
    // The far edges are corner plus size: bottom 20 + 32 = 52, right 10 + 32 = 42. A zero size
    // therefore makes opposite edges equal.
    const Box2D b = CreateBox2D(Coord2{10, 20}, Coord2{32, 32}, 7);
    EXPECT_EQ(b.top, 20);
    EXPECT_EQ(b.left, 10);
    EXPECT_EQ(b.bottom, 52);
    EXPECT_EQ(b.right, 42);
    const Box2D z = CreateBox2D(Coord2{5, 6}, Coord2{0, 0}, 7);
    EXPECT_EQ(z.left, z.right);
    EXPECT_EQ(z.top, z.bottom);
    const Box2D other = CreateBox2D(Coord2{10, 20}, Coord2{32, 32}, 3);
    EXPECT_EQ(other.right, b.right) << "codes other than 7 give a defined box";
}

TEST(GeometryTest, PointArithmeticAndBoxMoves) {
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    EXPECT_TRUE((Coord2{1, 2} + Coord2{3, 4} == Coord2{4, 6}));
    EXPECT_TRUE((Coord2{1, 2} - Coord2{3, 5} == Coord2{-2, -3}));
    EXPECT_FALSE((Coord2{1, 2} == Coord2{1, 3}));
    const Coord2 obj{100, 50}, cam{30, 20};
    EXPECT_TRUE((PosRelative(obj, cam) == Coord2{70, 30}));
    const Box2D b{1, 2, 3, 4};
    const Box2D same = b + Coord2{0, 0};
    EXPECT_EQ(same.left, 2);
    // x moves left and right, y moves top and bottom: left 2 + 10 = 12, top 1 + 20 = 21.
    const Box2D moved = b + Coord2{10, 20};
    EXPECT_EQ(moved.top, 21);
    EXPECT_EQ(moved.left, 12);
    EXPECT_EQ(moved.bottom, 23);
    EXPECT_EQ(moved.right, 14);
    const Box2D back = moved - Coord2{10, 20};
    EXPECT_EQ(back.top, b.top);
    EXPECT_EQ(back.left, b.left);
    EXPECT_EQ(back.bottom, b.bottom);
    EXPECT_EQ(back.right, b.right);
}

TEST(GeometryTest, BoxesCollideOnlyWithPositiveOverlapInEitherOrder) {
    // Takes the two horizontal edges first and reorders them into the member order of Box2D, so
    // the table reads as ranges.
    auto box = [](int left, int right, int top, int bottom) { return Box2D{top, left, bottom, right}; };
    const Box2D a = box(0, 10, 0, 10);
    const struct {
        Box2D other;
        bool hit;
    } cases[] = {
        {box(10, 20, 0, 10), false},                           // shares the right edge
        {box(0, 10, 10, 20), false},                           // shares the bottom edge
        {box(9, 20, 9, 20), true},                             // one pixel in both directions
        {box(-5, 0, 0, 10), false},  {box(2, 3, 2, 3), true},  // inside
        {box(5, 5, 5, 5), true},                               // an empty box strictly inside still collides
        {box(0, 0, 5, 5), false},                              // but not on an edge
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsBoxCollision(a, c.other), c.hit);
        // Swapping the operands must not change the answer, edge and empty boxes included.
        EXPECT_EQ(IsBoxCollision(c.other, a), c.hit);
    }
}

TEST(GeometryTest, PointInBoxIncludesAllFourEdges) {
    // Left 300, right 495, top 300, bottom 394, so (495, 394) is the far corner and still counts;
    // one pixel beyond any side does not.
    const Box2D b{300, 300, 394, 495};
    const struct {
        Coord2 p;
        bool in;
    } cases[] = {{{300, 300}, true},  {{495, 394}, true},  {{400, 350}, true}, {{299, 350}, false},
                 {{496, 350}, false}, {{400, 395}, false}, {{400, 299}, false}};
    for (const auto& c : cases) EXPECT_EQ(IsInBox(c.p, b), c.in) << c.p.x << "," << c.p.y;
}

TEST(GeometryTest, MinMaxGiveTheSecondOperandOnTies) {
    int a = 3, b = 3;
    // Equal values can only be told apart by address, so this also requires MAX and MIN to yield
    // the operand itself and not a copy.
    EXPECT_EQ(&(MAX(a, b)), &b);
    EXPECT_EQ(&(MIN(a, b)), &b);
    EXPECT_EQ(MAX(2, 7), 7);
    EXPECT_EQ(MIN(2, 7), 2);
}

}  // namespace
