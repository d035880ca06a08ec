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

// A late frame keeps the grid's phase: the next frame may come at the grid's next slot after it, not a whole
// period after the late one (which would leave the display a slot without a frame each time).
TEST(FramePace, ALateFrameIsFollowedByTheNextSlotOfTheSameGrid) {
    const struct {
        uint64_t shownUs;  // when the frame after the one shown at 100000 (on a 20 ms grid from there) is shown
        uint64_t nextUs;
    } cases[] = {
        {110000, 140000},    // early: it takes the slot at 120000
        {120000, 140000},    // on its slot
        {126000, 140000},    // late by 0.3 periods
        {146000, 160000},    // late by 1.3 periods
        {140000, 160000},    // on the following slot
        {1120001, 1140000},  // late by 50 periods and a microsecond
    };
    for (const auto& c : cases) {
        core::FramePace p;
        p.SetRefresh(50);
        p.Shown(100000);
        p.Shown(c.shownUs);
        EXPECT_EQ(p.NextUs(), c.nextUs) << c.shownUs;
        p.Shown(c.nextUs);  // and the grid holds after it
        EXPECT_EQ(p.NextUs(), c.nextUs + 20000) << c.shownUs;
    }
}

TEST(FramePace, ALoopWhosePassesRunLateWakesOnTheGrid) {
    // Passes of 1.3 periods: every other slot is shown, and every wake is on the grid the first frame set.
    core::FramePace p;
    p.SetRefresh(50);
    uint64_t now = 100000;
    p.Shown(now);
    for (int i = 0; i < 10; ++i) {
        p.BeginRest(now, false);
        if (!p.Due(now)) now = p.NextUs();
        EXPECT_EQ((now - 100000) % 20000, 0u) << i;
        p.Woke();
        now += 26000;
        p.Shown(now);
    }
    EXPECT_EQ(now, 100000u + 20000 + 9 * 40000 + 26000);
}

}  // namespace
