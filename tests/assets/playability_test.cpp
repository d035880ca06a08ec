// playability_test.cpp -- stage 1 under the runner's movement rules: the documented clear run works, and no
// place the runner can reach is a trap or a fall to death.
#include "asset_access.h"
#include "ground.h"
#include "resource.h"
#include "runner_sim.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace assetcheck;
using runsim::Input;
using runsim::Mask;
using runsim::Runner;

namespace {

// The mask as the stage map builds it: white is free, anything else solid.
const Mask& StageMask() {
    static const Mask mask = [] {
        Mask m;
        DecodedImage img;
        if (!Decode(IDB_STAGE1C, &img)) return m;
        m.width = img.width;
        m.height = img.height;
        m.solid.resize(img.pixels.size());
        for (size_t i = 0; i < img.pixels.size(); ++i) m.solid[i] = img.pixels[i] != 0xFFFFFF;
        return m;
    }();
    return mask;
}

// A floor 4 pixels thick across a small mask, for checking the rules themselves.
Mask FlatMask(int width, int floorY) {
    Mask m;
    m.width = width;
    m.height = floorY + 10;
    m.solid.assign(static_cast<size_t>(m.width) * m.height, 0);
    for (int x = 0; x < width; ++x) m.solid[static_cast<size_t>(floorY) * width + x] = 1;
    return m;
}

struct Goal {
    int left, top, right, bottom;
};
Goal GoalBox() {
    const qvart::StageLayout& L = qvart::Layout();
    return {L.goalPos.x, L.goalPos.y, L.goalPos.x + L.goalSize.x, L.goalPos.y + L.goalSize.y};
}

// The clear run of docs/assets.md: inputs from the given tick on, until the next step.
struct Step {
    int fromTick;
    bool right, up;
};
const Step kClearRun[] = {
    {1, true, false},
    {78, true, true},  {79, true, false},    // over the van
    {239, true, true}, {240, true, false},   // over the dog
    {295, true, true}, {296, true, false},   // over the walker, landing on the cyclists
    {410, false, false},                     // coast to a stop short of the goal
    {598, true, false},                      // then walk into it
};

Input ClearRunInput(int tick) {
    Input in;
    for (const Step& s : kClearRun)
        if (tick >= s.fromTick) in.right = s.right, in.up = s.up;
    return in;
}

}  // namespace

// The rules restated in runner_sim give the numbers the movement rules state, so the stage checks below
// say something about the game.
TEST(RunnerRules, JumpRunAndBrakeAsDocumented) {
    Mask flat = FlatMask(2000, 200);
    Runner r;
    r.Spawn(100, 200 - 32);
    Input up;
    up.up = true;
    runsim::Tick(r, flat, up);
    int peak = r.y, ticks = 1;
    while (r.air && ticks < 100) {
        runsim::Tick(r, flat, Input{});
        peak = std::min(peak, r.y);
        ++ticks;
    }
    EXPECT_EQ(168 - peak, 91);
    EXPECT_EQ(ticks, 40);
    EXPECT_EQ(r.y, 168);

    const int right[] = {30, 60, 90, 120, 149, 148, 147, 146, 145, 144, 143, 142, 141, 140, 140};
    Input go;
    go.right = true;
    r.Spawn(100, 168);
    for (int want : right) {
        runsim::Tick(r, flat, go);
        EXPECT_EQ(r.speedH, want);
    }
    int x0 = r.x;
    runsim::Tick(r, flat, go);
    EXPECT_EQ(r.x - x0, 7);
    for (int want : {120, 100, 80, 60, 40, 20, 0}) {
        runsim::Tick(r, flat, Input{});
        EXPECT_EQ(r.speedH, want);
    }
    Input back;
    back.left = true;
    for (int i = 0; i < 30; ++i) runsim::Tick(r, flat, back);
    EXPECT_EQ(r.speedH, -98);
    x0 = r.x;
    runsim::Tick(r, flat, back);
    EXPECT_EQ(x0 - r.x, 4);
}

TEST(Playability, TheStartFallsOntoTheTopFloor) {
    const Mask& m = StageMask();
    ASSERT_GT(m.width, 0);
    Runner r;
    r.Spawn(qvart::Layout().playerStart.x, qvart::Layout().playerStart.y);
    for (int t = 0; t < 30; ++t) runsim::Tick(r, m, Input{});
    EXPECT_FALSE(r.air);
    EXPECT_EQ(r.y + r.h, qvart::Layout().topFloorY);
    EXPECT_EQ(r.x, qvart::Layout().playerStart.x);
}

TEST(Playability, TheDocumentedRunTouchesTheGoalInsideTheClearWindow) {
    const Mask& m = StageMask();
    ASSERT_GT(m.width, 0);
    Goal g = GoalBox();
    Runner r;
    r.Spawn(qvart::Layout().playerStart.x, qvart::Layout().playerStart.y);
    int touched = -1, stoppedBy = -1;
    for (int t = 1; t <= 700 && touched < 0; ++t) {
        runsim::Tick(r, m, ClearRunInput(t));
        ASSERT_FALSE(r.dead) << "tick " << t;
        if (runsim::TouchesBox(r, g.left, g.top, g.right, g.bottom)) touched = t;
        if (stoppedBy < 0 && t > 410 && r.speedH == 0 && !r.air) stoppedBy = t;
    }
    // It waits at the goal well before the window opens, standing on the path the goal stands on...
    EXPECT_GT(stoppedBy, 0);
    EXPECT_LT(stoppedBy, 480);
    EXPECT_EQ(r.y + r.h, qvart::Layout().goalPathY);
    // ...and walks into it once the clock reads ten seconds.
    EXPECT_GE(touched, 600);
    EXPECT_LE(touched, 659);
}

// Random play from the start never dies, and from any place it reaches a plain "hold right, jump when
// stopped" runner still gets to the goal: no pit keeps it, no ceiling catches it, no floor lets it through.
TEST(Playability, NoReachablePlaceTrapsOrKillsTheRunner) {
    const Mask& m = StageMask();
    ASSERT_GT(m.width, 0);
    const qvart::StageLayout& L = qvart::Layout();
    std::vector<Runner> reached;
    uint32_t state = 12345;
    auto next = [&] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (int run = 0; run < 60; ++run) {
        Runner r;
        r.Spawn(L.playerStart.x, L.playerStart.y);
        Input in;
        int hold = 0;
        for (int t = 1; t <= 2200; ++t) {
            if (hold-- <= 0) {
                uint32_t v = next();
                hold = static_cast<int>(v % 25);
                int k = static_cast<int>((v >> 5) % 10);
                in.left = k < 1;
                in.right = k >= 3;
                in.up = ((v >> 9) % 4) == 0;
            }
            runsim::Tick(r, m, in);
            ASSERT_FALSE(r.dead) << "random run " << run << " died at x " << r.x << " tick " << t;
            if (t % 41 == 0) reached.push_back(r);
        }
    }
    int traps = 0;
    for (const Runner& from : reached) {
        Runner r = from;
        bool arrived = false;
        int still = 0;
        for (int t = 0; t < 1500 && !arrived; ++t) {
            Input in;
            in.right = true;
            in.up = still > 0;
            int x = r.x;
            runsim::Tick(r, m, in);
            still = r.x == x ? still + 1 : 0;
            if (r.dead) break;
            arrived = r.x >= L.goalPos.x - 60 && r.y + r.h == L.goalPathY;
        }
        if (!arrived && ++traps <= 5) ADD_FAILURE() << "stuck from x " << from.x << " y " << from.y;
    }
    EXPECT_EQ(traps, 0);
    EXPECT_GT(reached.size(), 2000u);
}
