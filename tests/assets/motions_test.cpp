// motions_test.cpp -- stage 1's animations against the sheets they play: every frame shows a drawn cell, every
// motion the game sets has frames, looping motions move and one-shot motions come to rest where the game waits.
#include "asset_access.h"
#include "graphic.h"
#include "resource.h"
#include "stagecontent.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace assetcheck;

namespace {

constexpr uint32_t kKey = 0xFF00FF;

struct SheetCase {
    const char* name;
    Animation* (*create)();
    unsigned sheet;
    int cellW, cellH, perRow;  // the sheet's grid as the pictures lay it out
    int motionsSet;            // the motions the game sets: the character 0 to 5, the goal 0 to 4
};

const SheetCase kSheets[] = {
    {"player", CreatePlayerAnimation, IDB_PLAYER, 32, 32, 8, 6},
    {"goal", CreateGoalAnimation, IDB_GOAL1, 18, 32, 4, 5},
};

// Clip n is the sheet's cell n, counted row by row; it lies wholly on the sheet and holds a pixel other than
// the colour key.
bool ShowsACell(const DecodedImage& sheet, const SheetCase& c, int n, const SpriteClip& clip) {
    if (clip.pos.x != n % c.perRow * c.cellW || clip.pos.y != n / c.perRow * c.cellH) return false;
    if (clip.size.x != c.cellW || clip.size.y != c.cellH) return false;
    if (clip.pos.x + clip.size.x > sheet.width || clip.pos.y + clip.size.y > sheet.height) return false;
    for (int y = clip.pos.y; y < clip.pos.y + clip.size.y; ++y)
        for (int x = clip.pos.x; x < clip.pos.x + clip.size.x; ++x)
            if (At(sheet, x, y) != kKey) return true;
    return false;
}

TEST(StageOneMotions, EveryFrameOfEveryMotionShowsADrawnCellOfItsSheet) {
    for (const SheetCase& c : kSheets) {
        SCOPED_TRACE(c.name);
        DecodedImage sheet;
        ASSERT_TRUE(Decode(c.sheet, &sheet));
        std::unique_ptr<Animation> ani(c.create());
        ASSERT_GE(ani->num_of_motion, c.motionsSet);
        for (int m = 0; m < ani->num_of_motion; ++m) {
            const unsigned char motion = static_cast<unsigned char>(m);
            EXPECT_GT(ani->MotionFrame(motion), 0) << "motion " << m;
            for (int f = 0; f < ani->MotionFrame(motion); ++f) {
                const int clip = ani->MotionSprite(motion, f);
                EXPECT_TRUE(ShowsACell(sheet, c, clip, ani->imgClip[clip]))
                    << "motion " << m << ", frame " << f << ", clip " << clip;
            }
        }
    }
}

// The clips a motion shows from its start, in ticks [from, to).
std::set<int> ClipsShown(Animation* ani, int motion, int from, int to) {
    ImageAccess cursor(ani);
    cursor.Set_Motion(motion, true);
    std::set<int> clips;
    for (int t = 0; t < to; ++t) {
        if (t >= from) clips.insert(cursor.Sprite());
        cursor.Next(1);
    }
    return clips;
}

// Standing and running loop for as long as they play; jumping comes to rest in the air, and dying on the clip
// that the character's landing waits for before it lies down.
TEST(StageOneMotions, LoopingMotionsKeepMovingAndOneShotsComeToRest) {
    const int kDyingRestsOn = 35;
    const int kLong = 600;  // ten seconds of ticks
    std::unique_ptr<Animation> player(CreatePlayerAnimation());
    std::unique_ptr<Animation> goal(CreateGoalAnimation());
    const struct {
        const char* name;
        Animation* ani;
        int motion;
        bool loops;
        int restsOn;  // a one-shot's last clip, or -1 for any
    } cases[] = {
        {"standing", player.get(), 0, true, -1},          {"jumping", player.get(), 1, false, -1},
        {"running right", player.get(), 2, true, -1},     {"running left", player.get(), 3, true, -1},
        {"dying", player.get(), 4, false, kDyingRestsOn}, {"the goal standing", goal.get(), 0, true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::set<int> start = ClipsShown(c.ani, c.motion, 0, kLong / 2);
        const std::set<int> late = ClipsShown(c.ani, c.motion, kLong - kLong / 10, kLong);
        EXPECT_GT(start.size(), 1u) << "it moves at first";
        if (c.loops) {
            EXPECT_EQ(late, start) << "a loop shows all its clips again and again";
        } else {
            ASSERT_EQ(late.size(), 1u) << "a one-shot rests";
            if (c.restsOn >= 0) {
                EXPECT_EQ(*late.begin(), c.restsOn);
            }
        }
    }
}

}  // namespace
