// paced_run_test.cpp -- the real game paced by the display (--low-power) plays the same run as the default loop,
// tick for tick: the stage-1 route, from the click on the title through the clear and back to the title.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "gameclass.h"
#include "game_run.h"
#include "object.h"
#include "play.h"
#include "stage1_route.h"
#include "test.h"
#include "command_line.h"

namespace {

using stage1::kClickAt;
using stage1::kRouteTicks;
using stage1::RunRoute;
using stage1::TickTime;

struct RunRecord {
    std::map<int, std::string> playState;  // by play tick, as the frames drawn after it show it
    uint64_t frames = 0;
    int touchTick = -1;
    Result result{};
    bool cleared = false;
    int backAtTitle = 0;  // frames drawn by the title after the play scene ended
};

RunRecord* current = nullptr;

// What a tick of the play scene leaves for the next one and for the picture.
void RecordFrame() {
    RunRecord& run = *current;
    ++run.frames;
    if (procSelecter == 1 && run.touchTick >= 0) ++run.backAtTitle;
    if (procSelecter != 2 || player == nullptr) return;
    char s[256];
    std::snprintf(s, sizeof s, "time %d end %d camera %d,%d at %d,%d speed %d,%d air %d result %d fail %d", gametime,
                  endproctime, camera.x, camera.y, player->pos.x, player->pos.y, player->speed_h, player->speed_v,
                  player->air ? 1 : 0, fResult ? 1 : 0, fFail ? 1 : 0);
    run.playState[gametick] = s;
    if ((fResult || fFail) && run.touchTick < 0) run.touchTick = gametime;
}

RunRecord Play(bool lowPower) {
    RunRecord run;
    current = &run;
    stageSelect = 0;
    const int wait = stage1::kClearWait;
    HeadlessScript s;
    s.Click(kClickAt, 400, 350);
    RunRoute(s, wait);
    const uint32_t slideStart = TickTime(wait + kRouteTicks) + 8 * 200;
    s.Key(slideStart + 1500, VK_RETURN, 150);
    s.Close(slideStart + 2500);
    s.onFrame = RecordFrame;
    EXPECT_EQ(qvtest::RunGame(s,
                              [lowPower] {
                                  qvtest::UseCommandLine(lowPower ? std::vector<std::string>{"--low-power"}
                                                                  : std::vector<std::string>{});
                              }),
              0);
    run.result = result;
    run.cleared = fResult;
    current = nullptr;
    return run;
}

TEST(PacedRun, StageOneRouteIsTheSameTickForTickAsWithTheDefaultLoop) {
    const RunRecord fast = Play(false);
    const RunRecord paced = Play(true);

    ASSERT_TRUE(fast.cleared);
    EXPECT_TRUE(paced.cleared);
    EXPECT_EQ(paced.touchTick, fast.touchTick);
    EXPECT_EQ(paced.result.time, fast.result.time);
    EXPECT_EQ(paced.result.speed, fast.result.speed);
    EXPECT_GT(paced.backAtTitle, 0) << "Enter returned to the title";

    // The default loop draws after every tick; the paced one after the ticks of each frame, so it shows nearly
    // every tick, each as the default loop left it.
    ASSERT_GT(fast.playState.size(), static_cast<size_t>(kRouteTicks));
    int compared = 0;
    for (const auto& [tick, state] : paced.playState) {
        auto it = fast.playState.find(tick);
        ASSERT_NE(it, fast.playState.end()) << "tick " << tick;
        EXPECT_EQ(state, it->second) << "tick " << tick;
        ++compared;
    }
    EXPECT_GE(compared * 10, static_cast<int>(fast.playState.size()) * 8) << "most ticks were shown";
    EXPECT_LT(paced.frames * 10, fast.frames) << "and a small share of the default loop's frames drawn";
}

}  // namespace
