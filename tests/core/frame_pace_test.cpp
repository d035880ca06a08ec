// frame_pace_test.cpp -- the pace of --low-power: one frame per display frame on its grid, and while minimised a
// wake every third frame.
#include <gtest/gtest.h>

#include "frame_pace.h"

namespace {

TEST(FramePace, ThePeriodIsTheDisplaysAndSixtyWhenUnknown) {
    const struct {
        int hz;
        uint64_t periodUs;
    } cases[] = {{60, 16666}, {144, 6944}, {75, 13333}, {0, 16666}, {-1, 16666}, {1, 1000000}};
    for (const auto& c : cases) {
        core::FramePace p;
        p.SetRefresh(c.hz);
        EXPECT_EQ(p.PeriodUs(), c.periodUs) << c.hz;
        EXPECT_TRUE(p.Due(0));
    }
}

// A loop as both builds run it: each pass rests until the pace is due, then shows a frame unless minimised.
struct Passes {
    int wakes = 0;
    int shown = 0;
};

Passes Loop(bool minimised, uint64_t untilUs, uint64_t passCostUs) {
    core::FramePace p;
    p.SetRefresh(60);
    Passes r;
    uint64_t now = 1000;
    while (now < untilUs) {
        p.BeginRest(now, minimised);
        if (!p.Due(now)) now = p.NextUs();
        p.Woke();
        ++r.wakes;
        now += passCostUs;
        if (!minimised) {
            p.Shown(now);
            ++r.shown;
        }
    }
    return r;
}

TEST(FramePace, ALoopWakesOncePerFrameShownAndEveryThirdFrameMinimised) {
    const struct {
        bool minimised;
        uint64_t passCostUs;
        int wakesLow, wakesHigh;
    } cases[] = {
        {false, 2000, 60, 61},   // one second: 60 frames
        {false, 16000, 60, 61},  // a pass of nearly a frame still keeps the grid
        {true, 2000, 20, 21},    // minimised: every third frame
    };
    for (const auto& c : cases) {
        const Passes r = Loop(c.minimised, 1000000, c.passCostUs);
        EXPECT_GE(r.wakes, c.wakesLow) << c.minimised << " " << c.passCostUs;
        EXPECT_LE(r.wakes, c.wakesHigh) << c.minimised << " " << c.passCostUs;
    }
}

TEST(FramePace, AFrameShownEarlyTakesTheSlotAndARestartIsDueAtOnce) {
    core::FramePace p;
    p.SetRefresh(50);  // 20 ms
    p.Shown(100000);   // after a gap: from now
    EXPECT_EQ(p.NextUs(), 120000u);
    p.Shown(110000);  // on the grid
    EXPECT_EQ(p.NextUs(), 140000u);
    p.BeginRest(115000, false);  // the last rest did not wake for this point: nothing is skipped
    EXPECT_EQ(p.NextUs(), 140000u);
    p.Woke();
    p.BeginRest(141000, false);  // it did, and no frame took it: that slot is over
    EXPECT_EQ(p.NextUs(), 160000u);
    p.Restart();
    EXPECT_TRUE(p.Due(0));
}

}  // namespace
