// stage_test.cpp -- the collision picture against the ground description and the column layout, and the stage
// picture's edges on its lines.
#include "asset_access.h"
#include "ground.h"
#include "palette.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <set>

using namespace assetcheck;

namespace {

class Stage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        collision_ = new DecodedImage;
        picture_ = new DecodedImage;
        ASSERT_TRUE(Decode(IDB_STAGE1C, collision_));
        ASSERT_TRUE(Decode(IDB_STAGE1, picture_));
    }
    static void TearDownTestSuite() {
        delete collision_;
        delete picture_;
    }
    static bool Solid(int x, int y) { return At(*collision_, x, y) != 0xFFFFFF; }
    // The first solid row of a column, or -1.
    static int Top(int x) {
        for (int y = 0; y < collision_->height; ++y)
            if (Solid(x, y)) return y;
        return -1;
    }
    // Solid over all of y0..y1.
    static bool SolidRun(int x, int y0, int y1) {
        for (int y = y0; y <= y1; ++y)
            if (!Solid(x, y)) return false;
        return true;
    }
    static bool FreeRun(int x, int y0, int y1) {
        for (int y = y0; y <= y1; ++y)
            if (Solid(x, y)) return false;
        return true;
    }
    static DecodedImage* collision_;
    static DecodedImage* picture_;
};

DecodedImage* Stage::collision_ = nullptr;
DecodedImage* Stage::picture_ = nullptr;

}  // namespace

TEST_F(Stage, CollisionPictureIsTheGroundLinesInBlackOnWhite) {
    std::set<std::pair<int, int>> lines;
    for (const qvart::GroundLine& l : qvart::StageGround())
        for (size_t i = 0; i + 1 < l.points.size(); ++i)
            for (qvart::GPoint p : qvart::SegmentPixels(l.points[i], l.points[i + 1])) lines.insert({p.x, p.y});
    size_t wrong = 0;
    for (int y = 0; y < collision_->height; ++y)
        for (int x = 0; x < collision_->width; ++x) {
            uint32_t p = At(*collision_, x, y);
            bool onLine = lines.count({x, y}) != 0;
            if (p != (onLine ? 0x000000u : 0xFFFFFFu)) ++wrong;
        }
    EXPECT_EQ(wrong, 0u);
    for (int x = 0; x < collision_->width; ++x) {
        EXPECT_FALSE(Solid(x, 0)) << x;
        EXPECT_FALSE(Solid(x, collision_->height - 1)) << x;
    }
}

TEST_F(Stage, EveryGroundLineIsAnInkedEdgeOfTheStagePicture) {
    for (const qvart::GroundLine& l : qvart::StageGround()) {
        size_t pixels = 0, inked = 0;
        for (size_t i = 0; i + 1 < l.points.size(); ++i)
            for (qvart::GPoint p : qvart::SegmentPixels(l.points[i], l.points[i + 1])) {
                ++pixels;
                if (At(*picture_, p.x, p.y) == qvart::kStageEdgeInk) ++inked;
            }
        EXPECT_EQ(inked, pixels) << l.name;
    }
}

TEST_F(Stage, TopMostLinesFollowTheLayout) {
    const qvart::StageLayout& L = qvart::Layout();
    for (int x = 0; x <= 14; ++x) EXPECT_EQ(Top(x), -1) << x;
    // The room: its left wall, its floor, its right wall with the door over the floor.
    EXPECT_EQ(Top(15), 84);
    EXPECT_TRUE(SolidRun(15, 84, L.topFloorY));
    for (int x = 16; x <= 259; ++x) EXPECT_EQ(Top(x), L.topFloorY) << x;
    EXPECT_TRUE(SolidRun(260, 84, 170));
    EXPECT_TRUE(FreeRun(260, 171, L.topFloorY - 1));
    EXPECT_TRUE(SolidRun(260, L.topFloorY, 477));
    // The stairs go only down, from the floor to the street door's sill.
    EXPECT_EQ(Top(261), L.topFloorY);
    EXPECT_EQ(Top(402), 477);
    for (int x = 262; x <= 402; ++x) EXPECT_GE(Top(x), Top(x - 1)) << x;
    // The stairwell's outer wall with its door, which the runner fits through with room to spare.
    EXPECT_EQ(Top(403), 126);
    EXPECT_TRUE(SolidRun(403, 126, L.doorTop));
    EXPECT_TRUE(FreeRun(403, L.doorTop + 1, 476));
    EXPECT_GE(476 - L.doorTop, 40);
    EXPECT_TRUE(SolidRun(403, 477, 718));
    // The street with the sign board's top and the parked van.
    for (int x = 404; x <= 800; ++x) {
        if (x >= 478 && x <= 488) {
            EXPECT_EQ(Top(x), 449) << x;
        } else if (x >= 513 && x <= 600) {
            EXPECT_GE(Top(x), 434) << x;
            EXPECT_LT(Top(x), 460) << x;
        } else {
            EXPECT_EQ(Top(x), L.streetY) << x;
        }
    }
    // The embankment: about one pixel down for every two across, never up.
    for (int x = 801; x <= 1200; ++x) {
        EXPECT_GE(Top(x), Top(x - 1)) << x;
        EXPECT_NEAR(Top(x), 478 + (x - 800) * 193.0 / 400, 1.0) << x;
    }
    // The river path: level stretches at 668..671 and 669, obstacles on it, then up to the goal's level.
    for (int x = 1201; x <= 2127; ++x) {
        if (x >= 1738 && x <= 1783) continue;
        EXPECT_GE(Top(x), 668) << x;
        EXPECT_LE(Top(x), 671) << x;
    }
    for (int x = 2177; x <= 2315; ++x) EXPECT_EQ(Top(x), 669) << x;
    for (int x = 2426; x <= 3062; ++x) EXPECT_LE(Top(x), Top(x - 1)) << x;
    for (int x = 2800; x <= 3062; ++x) EXPECT_EQ(Top(x), L.goalPathY) << x;
    // The goal stands on the path: its feet on the bottom row of its box, the path right under it.
    for (int x = L.goalPos.x; x < L.goalPos.x + L.goalSize.x; ++x) EXPECT_EQ(Top(x), L.goalPos.y + L.goalSize.y) << x;
    // The tunnel: the portal's face and the mouth's ceiling high over the path, the shutter down to the path.
    EXPECT_EQ(Top(3063), 455);
    for (int x = 3064; x <= 3124; ++x) EXPECT_EQ(Top(x), L.tunnelLintelY) << x;
    EXPECT_TRUE(SolidRun(3124, L.tunnelLintelY, L.goalPathY));
    EXPECT_GE(L.goalPathY - L.tunnelLintelY, 32 + 91 + 20);  // a jump in the mouth never reaches its ceiling
    for (int x = 3125; x < 3200; ++x) EXPECT_EQ(Top(x), -1) << x;
}

TEST_F(Stage, ObstaclesOnTheRiverPathAreLowEnoughToJump) {
    struct Obstacle {
        const char* name;
        int from, to;
    };
    const Obstacle obstacles[] = {{"dog", 1738, 1783}, {"person", 2133, 2160}, {"cyclists", 2320, 2424}};
    for (const Obstacle& o : obstacles) {
        int highest = 720;
        for (int x = o.from; x <= o.to; ++x) highest = std::min(highest, Top(x));
        int path = 669;
        EXPECT_GE(highest, path - 60) << o.name;  // a jump rises 91
        EXPECT_LT(highest, path - 15) << o.name;  // and they are obstacles, not bumps
        // Its sides stand on the path: the runner meets a wall there, not a hole.
        EXPECT_TRUE(Solid(o.from, path - 1)) << o.name;
        EXPECT_TRUE(Solid(o.to, path - 1)) << o.name;
    }
    const qvart::GroundLine& car = qvart::GroundByName("car");
    int carTop = 720;
    for (const qvart::GPoint& p : car.points) carTop = std::min(carTop, p.y);
    EXPECT_GE(carTop, qvart::Layout().streetY - 60);
}
