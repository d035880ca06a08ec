// work_area_test.cpp -- a window's rectangle kept on its screen's work area, whatever place it was given.
#include <gtest/gtest.h>

#include "work_area.h"

namespace {

TEST(KeptWithin, MovesTheLeastWayInAndShrinksOnlyWhatIsTooLarge) {
    const core::Rect work{0, 0, 1920, 1040};  // a taskbar below
    // Each axis is handled on its own. Off to the right, the width of 660 is kept and left becomes
    // 1920 - 660 = 1260; a width of 2200 is cut to 0..1920 while top and bottom stay. With right
    // below left and bottom above top, the result is empty at the given left and top.
    const struct {
        const char* what;
        core::Rect r, want;
    } cases[] = {
        {"a little below", {100, 50, 1420, 1046}, {100, 44, 1420, 1040}},
        {"already inside", {100, 100, 760, 623}, {100, 100, 760, 623}},
        {"off to the right", {5000, 100, 5660, 623}, {1260, 100, 1920, 623}},
        {"off above and left", {-3000, -2000, -2340, -1477}, {0, 0, 660, 523}},
        {"far beyond the range of any screen",
         {2000000000, 2000000000, 2000000660, 2000000523},
         {1260, 517, 1920, 1040}},
        {"larger than the screen", {-100, -100, 4000, 3000}, {0, 0, 1920, 1040}},
        {"wider only", {300, 200, 2500, 700}, {0, 200, 1920, 700}},
        {"upside down", {500, 500, 400, 400}, {500, 500, 500, 500}},
    };
    for (const auto& c : cases) {
        const core::Rect k = core::KeptWithin(c.r, work);
        EXPECT_EQ(k.left, c.want.left) << c.what;
        EXPECT_EQ(k.top, c.want.top) << c.what;
        EXPECT_EQ(k.right, c.want.right) << c.what;
        EXPECT_EQ(k.bottom, c.want.bottom) << c.what;
    }
    // A second monitor to the left, at negative coordinates.
    const core::Rect k = core::KeptWithin({-5000, 10, -4340, 533}, {-1280, 0, 0, 1024});
    // The limit is the work area's own left edge, not 0: the window moves right to -1280, and its
    // width of 660 puts the right edge at -620.
    EXPECT_EQ(k.left, -1280);
    EXPECT_EQ(k.right, -620);
}

}  // namespace
