// loop_test.cpp -- the fixed-rate game loop and scene switching, timed by the headless clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>

#include "game.h"
#include "gamespeed.h"
#include "scene_probe.h"
#include "command_line.h"

namespace {

class LoopTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProbe(); }
};

TEST_F(LoopTest, TenSecondsAtSixtyGive625Ticks) {
    HeadlessScript s;
    s.Close(10000);
    EXPECT_EQ(RunGame(s), 0);
    EXPECT_EQ(Probe().testTicks, 625);  // 16 ms ticks: 62.5 a second, not 60
}

TEST_F(LoopTest, TicksKeepComingAcrossTheClockWrap) {
    HeadlessScript s;
    s.clockStart = 0xFFFFFFFFu - 4000u;  // wraps 4 s into the run
    s.Close(10000);
    RunGame(s);
    EXPECT_EQ(Probe().testTicks, 625);
}

TEST_F(LoopTest, StallRunsEveryDueTickAtMostFourAPassOneDrawEach) {
    HeadlessScript s;
    s.Stall(3000, 1000).Close(10000);
    RunGame(s);
    EXPECT_EQ(Probe().testTicks, 625) << "no tick is lost";
    const auto& per = Probe().ticksPerPass;
    EXPECT_EQ(*std::max_element(per.begin(), per.end()), 4);
    const long fullPasses = std::count(per.begin(), per.end(), 4);
    EXPECT_GE(fullPasses, 15);  // the 62 or 63 ticks that fell due during the stall
    EXPECT_LE(fullPasses, 16);
    EXPECT_EQ(std::accumulate(per.begin(), per.end(), 0) + Probe().ticksSinceDraw, 625);
}

TEST_F(LoopTest, TitleInitRunsOnceBeforeTheFirstPass) {
    HeadlessScript s;
    s.Close(100);
    RunGame(s);
    ASSERT_FALSE(Probe().calls.empty());
    EXPECT_EQ(Probe().calls.front(), "TestInit");
    EXPECT_EQ(Probe().Count("TestInit"), 1);
}

TEST_F(LoopTest, InitGameSpeedInsideMainTakesEffectAtOnce) {
    Probe().onTestProc = [](int tick) {
        if (tick == 100) InitGameSpeed(10, 4);
    };
    HeadlessScript s;
    s.Close(20000);
    RunGame(s);
    // Tick 100 runs after 1600 ms; then one tick every 100 ms starting one period after the call.
    const int slowTicks = Probe().testTicks - 100;
    EXPECT_GE(slowTicks, 183);
    EXPECT_LE(slowTicks, 184);
}

TEST_F(LoopTest, InitGameSpeedDropsTheTicksThatFellDueBeforeIt) {
    // A one-second stall leaves about 62 ticks due; a restart of the rate in the first tick after it starts
    // the schedule from that moment, so none of them runs and the ticks come one a pass again.
    static int restartTick;
    restartTick = 0;
    Probe().onTestProc = [](int tick) {
        if (restartTick == 0 && timeGetTime() >= 4000) {
            restartTick = tick;
            InitGameSpeed(FRAMEPERSEC, FRAMESKIP);
        }
    };
    HeadlessScript s;
    s.Stall(3000, 1000).Close(10000);
    RunGame(s);
    ASSERT_GT(restartTick, 0);
    const auto& per = Probe().ticksPerPass;
    EXPECT_EQ(*std::max_element(per.begin(), per.end()), 1) << "no pass caught up";
    EXPECT_GE(Probe().testTicks, 625 - 63);
    EXPECT_LE(Probe().testTicks, 625 - 61);
}

TEST_F(LoopTest, NonPositiveRateDoesNotDivideByZero) {
    Probe().onTestProc = [](int tick) {
        if (tick == 1) InitGameSpeed(0, 4);
    };
    HeadlessScript s;
    s.Close(5000);
    RunGame(s);
    EXPECT_GE(maxFPS, 1);
    EXPECT_EQ(skipTicks, 1000 / maxFPS);
}

TEST_F(LoopTest, SceneSwitchInMainIsFollowedByTheNewScenesDrawInTheSamePass) {
    Probe().onTestProc = [](int tick) {
        if (tick == 5) ProcChange(2);
    };
    HeadlessScript s;
    s.Close(1000);
    RunGame(s);
    const auto& c = Probe().calls;
    auto quit = std::find(c.begin(), c.end(), "TestQuit");
    ASSERT_NE(quit, c.end());
    ASSERT_LT(quit + 2, c.end());
    EXPECT_EQ(*(quit + 1), "InitPlay");
    EXPECT_EQ(*(quit + 2), "PlayDraw") << "no other tick was due in that pass";
    EXPECT_EQ(std::count(quit, c.end(), "TestDraw"), 0);
}

TEST_F(LoopTest, ProcChangeToTheRunningSceneRestartsIt) {
    Probe().onTestProc = [](int tick) {
        if (tick == 3) ProcChange(1);
    };
    HeadlessScript s;
    s.Close(500);
    RunGame(s);
    const auto& c = Probe().calls;
    auto quit = std::find(c.begin(), c.end(), "TestQuit");
    ASSERT_NE(quit, c.end());
    EXPECT_EQ(*(quit + 1), "TestInit");
    EXPECT_EQ(Probe().Count("TestInit"), 2);
}

TEST_F(LoopTest, ClosingTheWindowRunsTheScenesQuitOnceAndEnds) {
    Probe().onTestProc = [](int tick) {
        if (tick == 2) ProcChange(2);
    };
    HeadlessScript s;
    s.Close(800);
    EXPECT_EQ(RunGame(s), 0);
    const auto& c = Probe().calls;
    EXPECT_EQ(Probe().Count("QuitPlay"), 1);
    EXPECT_EQ(c.back(), "QuitPlay") << "after the quit only the empty callbacks of scene 0 run";
    EXPECT_EQ(procSelecter, 0);
    EXPECT_FALSE(headless::WindowOpen());
}

TEST_F(LoopTest, UnknownSceneIndexEndsTheProgramInsteadOfCallingThroughGarbage) {
    static int index;
    for (int unknown : {3, 7, -1}) {  // 3: one past the table's end
        SCOPED_TRACE("scene " + std::to_string(unknown));
        index = unknown;
        ResetProbe();
        Probe().onTestProc = [](int tick) {
            if (tick == 2) ProcChange(index);
        };
        HeadlessScript s;
        s.Close(800);
        RunGame(s);
        EXPECT_EQ(procSelecter, 0);
        EXPECT_EQ(Probe().Count("TestQuit"), 1);
        EXPECT_EQ(Probe().testTicks, 2) << "the program ended at once";
    }
}

TEST_F(LoopTest, SameScriptGivesTheSameRun) {
    HeadlessScript s;
    s.Stall(500, 300).KeyDown(700, VK_RIGHT).Close(2000);
    RunGame(s);
    const auto first = Probe().ticksPerPass;
    const uint64_t passes = headless::Passes();
    ResetProbe();
    RunGame(s);
    EXPECT_EQ(Probe().ticksPerPass, first);
    EXPECT_EQ(headless::Passes(), passes);
}

// --low-power: the loop rests until the display's next frame (60 a second), so each pass draws a frame that is
// shown; every tick still runs, none more than a frame after it fell due, at most four a pass after a stall.
TEST_F(LoopTest, LowPowerDrawsOncePerFrameAndRunsEveryTickWithinAFrame) {
    struct Case {
        const char* what;
        uint32_t stallAt;
        uint32_t stallMs;
    };
    const Case cases[] = {{"steady", 0, 0}, {"a one-second stall", 3000, 1000}};
    for (const Case& c : cases) {
        ResetProbe();
        static uint32_t worstLateness;
        static uint32_t earliest;
        worstLateness = 0;
        earliest = UINT32_MAX;
        Probe().onTestProc = [](int) {
            // The loop adds the period after Main: next_game_tick is this tick's due time still.
            const uint32_t late = timeGetTime() - next_game_tick;
            worstLateness = std::max(worstLateness, late);
            earliest = std::min(earliest, late);
        };
        HeadlessScript s;
        if (c.stallMs) s.Stall(c.stallAt, c.stallMs);
        s.Close(10000);
        RunGame(s, [] { qvtest::UseCommandLine({"--low-power"}); });
        EXPECT_EQ(Probe().testTicks, 625) << c.what << ": no tick is lost";
        EXPECT_GE(earliest, 1u) << c.what << ": no tick before it is due";
        if (c.stallMs == 0) {
            EXPECT_LE(worstLateness, 17u) << c.what << ": a frame at most";
        }
        const auto& per = Probe().ticksPerPass;
        EXPECT_LE(*std::max_element(per.begin(), per.end()), 4) << c.what;
        // 60 frames a second of the run that was not stalled, and the passes of the activation and the close.
        const size_t frames = (10000 - c.stallMs) * 60 / 1000;
        EXPECT_GE(per.size(), frames - 2) << c.what;
        EXPECT_LE(per.size(), frames + 6) << c.what << ": no drawing between frames";
    }
}

// Minimised, nothing is shown: the paced loop wakes every third frame and runs the ticks that fell due, none
// lost, none more than three frames late.
TEST_F(LoopTest, LowPowerMinimisedWakesEveryThirdFrameForTheTicks) {
    static uint32_t worstLateness;
    worstLateness = 0;
    Probe().onTestProc = [](int) { worstLateness = std::max(worstLateness, timeGetTime() - next_game_tick); };
    HeadlessScript s;
    s.Resize(1000, 0, 0).Resize(9000, 640, 480).Close(10000);
    RunGame(s, [] { qvtest::UseCommandLine({"--low-power"}); });
    EXPECT_EQ(Probe().testTicks, 625) << "no tick is lost";
    EXPECT_LE(worstLateness, 51u);
    const auto& per = Probe().ticksPerPass;
    EXPECT_LE(*std::max_element(per.begin(), per.end()), 4);
    // Two visible seconds at 60 frames, eight minimised at 20 wakes, and the passes of the events.
    EXPECT_GE(per.size(), 120u + 160u - 2);
    EXPECT_LE(per.size(), 120u + 160u + 8);
}

}  // namespace

namespace {

// --low-power's cost, counted on the headless clock with no timing. A frame of the display (60 a second) costs one
// wake-up, one pass (a pump of the backend) and one look at its events; each event handed over costs at most one
// wake-up more (it ends a rest early), two passes (the look that finds it and GetMessageA's) and one look more.
// Passes at 1 ms each: events 10 ms apart still leave rests between them.
TEST_F(LoopTest, LowPowerWakesPumpsAndPollsOnceAFrameAndLittleMoreForEachEvent) {
    struct Case {
        const char* what;
        uint32_t everyMs;  // a key pressed this often, for half that time (0: none)
    };
    const Case cases[] = {{"idle", 0}, {"a key every 100 ms", 100}, {"a key every 20 ms", 20}};
    const uint64_t displayFrames = 600;  // 10 s at 60 a second
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessScript s;
        uint64_t events = 0;
        for (uint32_t t = c.everyMs; c.everyMs != 0 && t + c.everyMs < 10000; t += c.everyMs, events += 2)
            s.Key(t, 'A', c.everyMs / 2);
        s.Close(10000);
        RunGame(s, [] { qvtest::UseCommandLine({"--low-power"}); });
        const uint64_t wakeUps = headless::WakeUps(), passes = headless::Passes(), polls = headless::Polls();
        // The window's activation and the close add a pass, and a look, each.
        EXPECT_LE(wakeUps, displayFrames + events);
        EXPECT_LE(passes, wakeUps + 2 * events + 2);
        EXPECT_LE(polls, passes + events + 1);
        if (events == 0) {
            EXPECT_EQ(wakeUps, displayFrames) << "one wake-up a frame, never busy";
        }
    }
}

}  // namespace
