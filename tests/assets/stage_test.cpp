// stage_test.cpp -- the collision picture against the ground description, the obstacles' heights, and the stage
// picture's edges on its lines. The layout table's rows are checked in ground_table_test.cpp.
#include "collision_picture.h"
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
        picture_ = new DecodedImage;
        ASSERT_TRUE(Decode(IDB_STAGE1, picture_));
    }
    static void TearDownTestSuite() { delete picture_; }
    void SetUp() override { ASSERT_GT(Collision().width, 0) << "the collision picture decodes"; }
    static DecodedImage* picture_;
};

DecodedImage* Stage::picture_ = nullptr;

}  // namespace

TEST_F(Stage, CollisionPictureIsTheGroundLinesInBlackOnWhite) {
    std::set<std::pair<int, int>> lines;
    for (const qvart::GroundLine& l : qvart::StageGround())
        for (size_t i = 0; i + 1 < l.points.size(); ++i)
            for (qvart::GPoint p : qvart::SegmentPixels(l.points[i], l.points[i + 1])) lines.insert({p.x, p.y});
    size_t wrong = 0;
    for (int y = 0; y < Collision().height; ++y)
        for (int x = 0; x < Collision().width; ++x) {
            uint32_t p = At(Collision(), x, y);
            bool onLine = lines.count({x, y}) != 0;
            if (p != (onLine ? 0x000000u : 0xFFFFFFu)) ++wrong;
        }
    EXPECT_EQ(wrong, 0u);
    for (int x = 0; x < Collision().width; ++x) {
        EXPECT_FALSE(Solid(x, 0)) << x;
        EXPECT_FALSE(Solid(x, Collision().height - 1)) << x;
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

TEST_F(Stage, ObstaclesOnTheRiverPathAreLowEnoughToJump) {
    struct Obstacle {
        const char* name;
        int from, to;
    };
    const Obstacle obstacles[] = {{"dog", 1726, 1799}, {"person", 2128, 2173}, {"cyclists", 2317, 2421}};
    for (const Obstacle& o : obstacles) {
        int highest = 720;
        for (int x = o.from; x <= o.to; ++x) highest = std::min(highest, Top(x));
        const int path = Top(o.from - 2);         // the path the runner meets the obstacle on
        EXPECT_GE(highest, path - 80) << o.name;  // a jump rises 91
        EXPECT_LT(highest, path - 15) << o.name;  // and they are obstacles, not bumps
        // Its near side stands on the path: the runner meets a wall there, not a hole.
        EXPECT_TRUE(SolidRun(o.from, path - 8, path - 1)) << o.name;
    }
    const qvart::GroundLine& car = qvart::GroundByName("car");
    int carTop = 720;
    for (const qvart::GPoint& p : car.points) carTop = std::min(carTop, p.y);
    EXPECT_GE(carTop, qvart::Layout().streetY - 60);
}
