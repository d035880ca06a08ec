// object_test.cpp -- Object's box, drawing and click test, and Goal's alive flag.
#include <gtest/gtest.h>

#include <memory>

#include "object.h"
#include "pictures.h"
#include "memory_dc.h"

using qvtest::BmpFile;
using qvtest::MemoryDC;
using qvtest::PixelGrid;

namespace {

// Checks how an Object keeps its box in step with its position and uses it for collision, mouse
// tests and outlines, and how a Goal adds a flag that leaves the box alone. The click tests work
// through the globals mouse, mouseLBclick and mouseLBpress, which outlive a test, so the fixture
// resets the first two before each one. Collision treats touching edges as a miss, while the mouse
// test counts them as inside. Objects borrow the fixture's animation, which must outlive them.
bool SameBox(const Box2D& a, const Box2D& b) {
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

class ObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Most tests need no picture: box, collision and click results depend on position and size
        // alone.
        ani_.reset(new Animation("no-picture.bmp"));
        mouse = Coord2{0, 0};
        mouseLBclick = FALSE;
    }
    void TearDown() override { mouseLBclick = FALSE; }
    std::unique_ptr<Animation> ani_;
};

TEST_F(ObjectTest, ConstructionBuildsTheBoxAndAFreshCursor) {
    Object o(ani_.get(), Coord2{10, 20}, Coord2{32, 32});
    // Box2D lists top, left, bottom, right, so (10, 20) with 32 x 32 gives 20, 10, 20 + 32 = 52
    // and 10 + 32 = 42.
    EXPECT_TRUE(SameBox(o.box, Box2D{20, 10, 52, 42}));
    ASSERT_NE(o.image, nullptr);
    EXPECT_EQ(o.image->animation, ani_.get());
    EXPECT_EQ(o.image->Sprite(), 0);
    EXPECT_EQ(o.image->motion_num, 0);
}

TEST_F(ObjectTest, CollisionNeedsPositiveOverlapBothWays) {
    struct Case {
        Coord2 pos, size;
        bool hits;
    };
    // Against a 10 x 10 object at (0, 0).
    const Case cases[] = {
        {{10, 0}, {10, 10}, false},                           // shares the right edge
        {{0, 10}, {10, 10}, false},                           // shares the bottom edge
        {{-10, 0}, {10, 10}, false},                          // shares the left edge
        {{9, 9}, {11, 11}, true},                             // one pixel each way
        {{9, 10}, {11, 11}, false},  {{2, 2}, {3, 3}, true},  // inside
        {{5, 5}, {0, 0}, true},                               // an empty box strictly inside
        {{10, 5}, {0, 0}, false},                             // an empty box on an edge
        {{0, 0}, {0, 0}, false},                              // an empty box on the corner
    };
    // The comparisons are strict on both axes. A box at x 10 misses because 10 < 10 fails, while
    // an empty box at (5, 5) hits because 0 < 5 and 5 < 10 hold.
    Object a(ani_.get(), Coord2{0, 0}, Coord2{10, 10});
    for (const Case& c : cases) {
        Object b(ani_.get(), c.pos, c.size);
        EXPECT_EQ(a.CheckCollision(&b), c.hits) << c.pos.x << "," << c.pos.y;
        EXPECT_EQ(b.CheckCollision(&a), c.hits) << "symmetric " << c.pos.x << "," << c.pos.y;
    }
}

TEST_F(ObjectTest, ClickCountsOnlyWithTheLatchAndInsideTheEdges) {
    Object button(ani_.get(), Coord2{300, 300}, Coord2{195, 94});
    struct Case {
        Coord2 at;
        bool inside;
    };
    // Both far edges belong to the button: 300 + 195 = 495 and 300 + 94 = 394 still count, 496 and
    // 395 do not.
    const Case cases[] = {{{300, 300}, true},  {{495, 394}, true},  {{400, 350}, true},
                          {{495, 300}, true},  {{300, 394}, true},  {{299, 350}, false},
                          {{496, 350}, false}, {{400, 395}, false}, {{400, 299}, false}};
    for (const Case& c : cases) {
        mouse = c.at;
        mouseLBclick = FALSE;
        EXPECT_FALSE(button.IsClick()) << "no latch, " << c.at.x << "," << c.at.y;
        EXPECT_EQ(button.IsOnMouse(), c.inside);
        mouseLBclick = TRUE;
        EXPECT_EQ(button.IsClick(), c.inside) << c.at.x << "," << c.at.y;
    }
    mouseLBpress = TRUE;  // holding alone never clicks
    mouseLBclick = FALSE;
    mouse = Coord2{400, 350};
    EXPECT_FALSE(button.IsClick());
    // TearDown does not reset this global, so it is put back here.
    mouseLBpress = FALSE;
}

TEST_F(ObjectTest, EmptyObjectIsClickedOnlyOnItsPosition) {
    // With no extent the near and far edges coincide, so the inclusive test leaves one clickable
    // point, (50, 60).
    Object o(ani_.get(), Coord2{50, 60}, Coord2{0, 0});
    mouseLBclick = TRUE;
    mouse = Coord2{50, 60};
    EXPECT_TRUE(o.IsClick());
    mouse = Coord2{51, 60};
    EXPECT_FALSE(o.IsClick());
    mouse = Coord2{50, 59};
    EXPECT_FALSE(o.IsClick());
}

TEST_F(ObjectTest, SetPositionMovesTheBoxAndSetBoxChangesOnlyTheBox) {
    Object o(ani_.get(), Coord2{10, 20}, Coord2{32, 32});
    const Box2D start = o.box;
    o.SetPosition(Coord2{10, 20});
    EXPECT_TRUE(SameBox(o.box, start));

    // This object jumps straight to (100, 5) while the other passes through (-7, 300); equal boxes
    // show that moves do not add up.
    Object direct(ani_.get(), Coord2{10, 20}, Coord2{32, 32});
    o.SetPosition(Coord2{-7, 300});
    o.SetPosition(Coord2{100, 5});
    direct.SetPosition(Coord2{100, 5});
    EXPECT_TRUE(SameBox(o.box, direct.box));
    EXPECT_TRUE(SameBox(o.box, Box2D{5, 100, 37, 132}));

    // The new extent is measured from the box's top left corner: right is 100 + 18 = 118 and
    // bottom is 5 + 40 = 45.
    o.SetBox(Coord2{18, 40}, 7);
    EXPECT_TRUE(SameBox(o.box, Box2D{5, 100, 45, 118}));
    EXPECT_EQ(o.size.x, 32) << "size is not touched";
    // The move carries the 18 x 40 extent along; rebuilding the box from size would give 32 x 32
    // again.
    o.SetPosition(Coord2{0, 0});
    EXPECT_TRUE(SameBox(o.box, Box2D{0, 0, 40, 18})) << "the moved box keeps its extent";
}

TEST_F(ObjectTest, DrawsItsFrameAtItsPositionOrRelativeToTheCamera) {
    // One dark red pixel on the magenta key colour, so every other pixel must let the background
    // through.
    PixelGrid pic(4, 4, 0xFF00FF);
    pic.Set(0, 0, 0x0000AA);
    BmpFile file(pic);
    Animation ani(file.path());
    Object o(&ani, Coord2{100, 50}, Coord2{4, 4});

    MemoryDC s(200, 100, 0xFFFFFF);
    o.Draw(s.dc());
    EXPECT_EQ(s.At(100, 50), 0x0000AAu);
    EXPECT_EQ(s.At(101, 50), 0xFFFFFFu) << "colour-keyed";
    // The camera is subtracted from the position: 100 - 90 = 10 and 50 - 40 = 10.
    o.Draw_Relative(s.dc(), Coord2{90, 40});
    EXPECT_EQ(s.At(10, 10), 0x0000AAu);

    MemoryDC boxes(200, 100, 0xFFFFFF);
    // The box ends at (104, 54), but the outline's last pixel is (103, 53), and the inside is not
    // filled.
    o.DrawObjectBox(boxes.dc());
    EXPECT_EQ(boxes.At(100, 50), 0x0000FFu);
    EXPECT_EQ(boxes.At(103, 53), 0x0000FFu);
    EXPECT_EQ(boxes.At(101, 51), 0xFFFFFFu);
    o.DrawObjectBox_Relative(boxes.dc(), Coord2{100, 50});
    EXPECT_EQ(boxes.At(0, 0), 0x0000FFu);
    EXPECT_EQ(boxes.At(3, 3), 0x0000FFu);
}

TEST_F(ObjectTest, DeletingObjectsLeavesTheSharedAnimation) {
    Object* a = new Object(ani_.get(), Coord2{0, 0}, Coord2{1, 1});
    Goal* g = new Goal(ani_.get(), Coord2{0, 0}, Coord2{1, 1});
    delete a;
    delete g;
    EXPECT_EQ(ani_->num_of_motion, 0);  // still alive and readable (ASan would catch a double free)
}

TEST_F(ObjectTest, GoalIsAliveUntilItDiesAndStaysCollidable) {
    Goal g(ani_.get(), Coord2{2933, 623}, Coord2{18, 32});
    EXPECT_TRUE(g.alive);
    EXPECT_TRUE(g.IsAlive());
    EXPECT_TRUE(SameBox(g.box, Box2D{623, 2933, 655, 2951}));
    Object runner(ani_.get(), Coord2{2920, 630}, Coord2{32, 32});
    // Dying clears only the flag. The box still overlaps the runner's, x 2933 to 2951 within 2920
    // to 2952, so a caller that wants a live goal has to ask IsAlive as well.
    g.Die();
    EXPECT_FALSE(g.alive);
    EXPECT_FALSE(g.IsAlive());
    EXPECT_TRUE(runner.CheckCollision(&g));
    g.Die();
    EXPECT_FALSE(g.alive);
}

}  // namespace
