// stage1_test.cpp -- stage 1 built from the embedded resources as the stage loader builds it.
#include <gtest/gtest.h>

#include <memory>

#include "resource.h"
#include "test_stage.h"
#include "memory_dc.h"

namespace {

// Checks stage 1's own data: the sprite sheets load in the expected sizes, and the two stage
// pictures give a map whose mask the player can land on. The fixture points g_hInst at a non-null
// address before any resource is loaded and puts the old value back afterwards. The landing test
// hands the map's mask to the character tick by tick.
class StageOneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resources come from the program's own module; any non-null instance stands for it.
        static int module;
        saved_ = g_hInst;
        g_hInst = reinterpret_cast<HINSTANCE>(&module);
    }
    void TearDown() override { g_hInst = saved_; }
    HINSTANCE saved_ = nullptr;
};

TEST_F(StageOneTest, SheetsLoadWithTheirSizes) {
    std::unique_ptr<Animation> player(CreatePlayerAnimation());
    std::unique_ptr<Animation> goal(CreateGoalAnimation());
    ASSERT_TRUE(player->is_bitmap_load);
    ASSERT_TRUE(goal->is_bitmap_load);
    EXPECT_EQ(player->Size().x, 256);
    EXPECT_EQ(player->Size().y, 256);
    EXPECT_EQ(goal->Size().x, 72);
    EXPECT_EQ(goal->Size().y, 64);
}

TEST_F(StageOneTest, MaskHoldsTheTopFloorUnderTheStartAndNothingOnTheEdgeRows) {
    const DWORD before = qvtest::GdiObjects();
    {
        Image stage(IDB_STAGE1);
        Image collision(IDB_STAGE1C);
        // Without these checks a failed load would show up below only as a stage of size 0.
        ASSERT_TRUE(stage.is_bitmap_load);
        ASSERT_TRUE(collision.is_bitmap_load);
        Map_Bit map(&stage, &collision);
        EXPECT_EQ(map.x(), 3200);
        EXPECT_EQ(map.y(), 720);
        const HDC mask = map.colmap();
        EXPECT_EQ(GetPixel(mask, 20, 215), 0u);
        EXPECT_EQ(GetPixel(mask, 20, 214), 0xFFFFFFu);
        for (int x = 0; x < 3200; ++x) {
            ASSERT_EQ(GetPixel(mask, x, 0), 0xFFFFFFu) << x;
            ASSERT_EQ(GetPixel(mask, x, 719), 0xFFFFFFu) << x;
        }

        std::unique_ptr<Animation> ani(CreatePlayerAnimation());
        Character player(ani.get(), playerPosition, playerSize);
        player.spawn(playerPosition);
        // Each pass plays one tick by hand, with the ground check before the fall and the stage
        // limits after the move.
        for (int t = 0; t < 30; ++t) {
            player.image->Next(1);
            player.check_air(mask);
            player.fall();
            player.break_natural();
            player.move(mask);
            player.pos_max(map.x(), map.y());
        }
        EXPECT_FALSE(player.air);
        EXPECT_EQ(player.pos.x, 20);
        // The position is the top left corner, so a 32 pixel high character on the floor row 215
        // rests at 183.
        EXPECT_EQ(player.pos.y, 215 - 32) << "lands on the top floor";
    }
    EXPECT_EQ(qvtest::GdiObjects(), before);
}

}  // namespace
