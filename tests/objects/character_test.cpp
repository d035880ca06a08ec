// character_test.cpp -- the character's physics on synthetic masks: jumps, running, braking, slopes, walls,
// ledges, borders and falls, driven by the play scene's own tick with stat_speed = stat_jump = 100.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "test_stage.h"

using qvtest::Keys;
using qvtest::Runner;
using qvtest::TestStage;

namespace {

const int kFloor = 200;          // floor line of most stages
// 200 - 32 = 168, so the standing runner covers rows 168 to 199 and the floor row 200 is the first
// one under its feet. One pixel lower puts the bottom row into the floor line, and check_air then
// reports airborne instead of standing.
const int kStand = kFloor - 32;  // pos.y of the 32 x 32 runner standing on it

Keys Right() {
    Keys k;
    k.right = true;
    return k;
}
Keys Left() {
    Keys k;
    k.left = true;
    return k;
}
Keys Up() {
    Keys k;
    k.up = true;
    return k;
}

TEST(CharacterTest, SpawnResetsStatsSpeedsFlagsAndMotion) {
    TestStage stage(200, 300);
    stage.canvas.HLine(0, 199, kFloor);
    Map_Bit& map = stage.Build();
    Runner r(map, Coord2{20, kStand});
    Character& c = r.c;
    // The fields are spoiled before spawn runs, so the expectations below hold only if spawn
    // writes them itself. Motion 3 is the left run; spawn has to bring the image back to motion 0
    // and its first frame as well.
    c.speed_h = 77;
    c.speed_v = -40;
    c.is_dead = TRUE;
    c.hp = -3;
    c.air = TRUE;
    c.stat_speed = 5;
    c.image->Set_Motion(3, true);
    c.spawn(Coord2{40, 100});
    EXPECT_EQ(c.stat_hp, 100);
    EXPECT_EQ(c.stat_speed, 100);
    EXPECT_EQ(c.stat_jump, 100);
    EXPECT_EQ(c.hp, 100);
    EXPECT_FALSE(c.is_dead);
    EXPECT_EQ(c.pos.x, 40);
    EXPECT_EQ(c.pos.y, 100);
    EXPECT_EQ(c.speed_h, 0);
    EXPECT_EQ(c.speed_v, 0);
    EXPECT_FALSE(c.air);
    EXPECT_EQ(r.Motion(), 0);
    EXPECT_EQ(c.image->Sprite(), 0);
}

TEST(CharacterTest, StandingShowsItsFourFramesFiveTicksEachLooping) {
    TestStage stage(200, 300);
    stage.canvas.HLine(0, 199, kFloor);
    Map_Bit& map = stage.Build();
    Runner r(map, Coord2{50, kStand});
    // The sprite is read after the tick, so frame 0 shows after ticks 1 to 4 and tick 5 already
    // shows frame 1. Tick 20 gives 20 / 5 % 4 = 0, the first wrap, and 45 ticks cover two full
    // loops.
    for (int t = 1; t <= 45; ++t) {
        r.Tick();
        EXPECT_EQ(r.c.image->Sprite(), (t / 5) % 4) << "tick " << t;
    }
    EXPECT_EQ(r.Motion(), 0);
}

TEST(CharacterTest, JumpFromRestRises91PixelsAndLandsInTick40) {
    TestStage stage(200, 300);
    stage.canvas.HLine(0, 199, kFloor);
    Map_Bit& map = stage.Build();
    Runner r(map, Coord2{50, kStand});

    // Pixels moved per tick, negative upward; tick 1 includes the jump's one-pixel lift.
    const std::vector<int> expected = {
        -10, -9, -8, -8, -7, -7, -6, -6, -5, -5, -4, -4, -3, -3, -2, -2, -1, -1,  // ticks 1-18
        0,   0,  0,                                                               // ticks 19-21
        1,   1,  2,  2,  3,  3,  4,  4,  5,  5,  6,  6,  7,  7,  8,  8,  9,  9,   // ticks 22-39
        1,                                                                        // tick 40: lands
    };
    // The table fits a vertical speed of -100 + 5t in tenths of a pixel, cut toward zero. Tick 2
    // has -90 and moves 9 up, tick 19 has -5 and moves nothing, tick 22 has 10 and moves 1 down.
    // Ticks 1 to 18 add up to 91 pixels, ticks 22 to 39 give back 90, and the last pixel is left
    // for tick 40.
    int y = r.c.pos.y;
    for (size_t t = 0; t < expected.size(); ++t) {
        r.Tick(t == 0 ? Up() : Keys());
        EXPECT_EQ(r.c.pos.y - y, expected[t]) << "tick " << t + 1;
        if (t + 1 < 40) {
            EXPECT_TRUE(r.c.air) << "tick " << t + 1;
        }
        y = r.c.pos.y;
    }
    EXPECT_EQ(r.c.pos.y, kStand);
    EXPECT_FALSE(r.c.air);
    // Tick 40 falls at -100 + 5 * 40 = 100, which would be 10 pixels, but the floor stops it after
    // one. The speed is cleared only in the following tick, so code that reads speed_v right after
    // a landing still sees the fall.
    EXPECT_EQ(r.c.speed_v, 100) << "landing leaves the speed for the next tick's fall";
    EXPECT_EQ(r.Motion(), 0) << "standing again";
    r.Tick();
    EXPECT_EQ(r.c.speed_v, 0);
    EXPECT_EQ(r.c.pos.y, kStand);
}

TEST(CharacterTest, JumpSetsTheJumpMotionAndOnlyFromTheGround) {
    TestStage stage(200, 300);
    stage.canvas.HLine(0, 199, kFloor);
    Map_Bit& map = stage.Build();
    Runner r(map, Coord2{50, kStand});
    r.Tick(Up());
    EXPECT_EQ(r.Motion(), 1);
    EXPECT_EQ(r.c.image->Sprite(), 10);
    // jump() is called directly here, past the key handling of Tick, so the refusal in the air has
    // to come from the character itself. An accepted jump would put the speed back to its take-off
    // value.
    const int speed = r.c.speed_v;
    r.c.jump();  // airborne: no second jump
    EXPECT_EQ(r.c.speed_v, speed);
    // Six more ticks stay far from the landing in tick 40, so a held Up can neither start a second
    // jump nor restart the motion.
    for (int t = 0; t < 6; ++t) r.Tick(Up());
    EXPECT_EQ(r.c.image->Sprite(), 8) << "the jump motion holds its last frame";
}

// The running motions are chosen on the ground only: a runner that jumps keeps the take-off motion all through
// the air, however it moves sideways, and runs again from the tick it lands, in the direction it then moves.
TEST(CharacterTest, TheTakeOffMotionStaysInTheAirWhileTheRunnerMovesSideways) {
    Keys runRight = Right(), runLeft = Left();
    Keys jumpRight = Right(), jumpLeft = Left();
    jumpRight.up = jumpLeft.up = true;
    const struct {
        const char* name;
        int startX;
        Keys run, takeOff, steer;
        int landingMotion;
    } cases[] = {
        {"running right, holding right", 100, runRight, jumpRight, runRight, 2},
        {"running right, steering left in the air", 400, runRight, jumpRight, runLeft, 3},
        {"running left, holding left", 800, runLeft, jumpLeft, runLeft, 3},
        {"running left, steering right in the air", 600, runLeft, jumpLeft, runRight, 2},
    };
    // The start positions leave room on the 1000 pixel stage for the run-up and the flight in both
    // directions, so no side wall stops a runner and spoils the distance or the turn. Each case
    // gets its own stage and runner and carries nothing over.
    for (const auto& c : cases) {
        TestStage stage(1000, 300);
        stage.canvas.HLine(0, 999, kFloor);
        Map_Bit& map = stage.Build();
        Runner r(map, Coord2{c.startX, kStand});
        for (int t = 0; t < 10; ++t) r.Tick(c.run);
        // Motion 2 is the run to the right and 3 the run to the left. Ten ticks on the ground
        // first make sure that the jump replaces a running motion, not the standing one.
        ASSERT_EQ(r.Motion(), c.run.right ? 2 : 3) << c.name;
        r.Tick(c.takeOff);
        ASSERT_TRUE(r.c.air) << c.name;
        int sideways = 0, ticks = 0, otherMotionAt = -1, otherMotion = 1;
        bool turned = false;
        // The take-off tick is already spent, so the 39 ticks counted here end in the jump's 40th.
        // The motion is tested before each tick and not after it, because the landing tick rightly
        // switches to running. The bound of 60 ends the loop if the runner never lands.
        while (r.c.air && ticks < 60) {
            if (r.Motion() != 1 && otherMotionAt < 0) {
                otherMotionAt = ticks;
                otherMotion = r.Motion();
            }
            const int x = r.c.pos.x;
            r.Tick(c.steer);
            // Absolute steps are summed so that a runner that turns in the air does not cancel the
            // distance it covered before the turn.
            sideways += std::abs(r.c.pos.x - x);
            turned = turned || (r.c.speed_h > 0) == c.steer.right;
            ++ticks;
        }
        EXPECT_EQ(otherMotionAt, -1) << c.name << ": motion " << otherMotion << " in airborne tick " << otherMotionAt;
        EXPECT_EQ(ticks, 39) << c.name << ": lands in the jump's 40th tick";
        EXPECT_GT(sideways, 100) << c.name;
        EXPECT_TRUE(turned) << c.name << ": moving the steered way before landing";
        EXPECT_EQ(r.Motion(), c.landingMotion) << c.name << ": running again from the landing tick";
    }
}

// Walking off a ledge is no take-off: the running motion goes on in the air, also when the runner turns there.
TEST(CharacterTest, WalkingOffALedgeKeepsTheRunningMotionThroughTheFall) {
    TestStage stage(600, 400);
    stage.canvas.HLine(0, 199, kFloor);
    // The lower floor spans the whole stage width, also under the ledge, so the runner lands on it
    // even after turning back to the left during the fall.
    stage.canvas.HLine(0, 599, kFloor + 150);
    Map_Bit& map = stage.Build();
    Runner r(map, Coord2{60, kStand});
    while (!r.c.air) r.Tick(Right());
    ASSERT_EQ(r.Motion(), 2);
    int ticks = 0, otherMotionAt = -1;
    while (r.c.air && ticks < 60) {
        if (r.Motion() != 2 && otherMotionAt < 0) otherMotionAt = ticks;
        r.Tick(Left());
        ++ticks;
    }
    EXPECT_EQ(otherMotionAt, -1) << "the running motion changed in the air";
    EXPECT_LT(r.c.speed_h, 0) << "turned left in the air";
    EXPECT_EQ(r.Motion(), 3) << "running left from the landing";
}

TEST(CharacterTest, HoldingUpJumpsAgainOnEachLanding) {
    TestStage stage(200, 300);
    stage.canvas.HLine(0, 199, kFloor);
    Map_Bit& map = stage.Build();
    Runner r(map, Coord2{50, kStand});
    int jumps = 0;
    int last = 0;
    for (int t = 1; t <= 125; ++t) {
        r.Tick(Up());
        // A speed of -95 marks a take-off tick: the jump sets -100 and the same tick's gravity
        // adds 5. The speed only grows from there until the landing, so each jump is counted once.
        // With a period of 40 the take-offs fall in ticks 1, 41, 81 and 121, which makes four
        // within 125 ticks.
        if (r.c.speed_v == -95) {
            ++jumps;
            if (jumps > 1) {
                EXPECT_EQ(t - last, 40) << "lands in the 40th tick, takes off again in the next";
            }
            last = t;
        }
    }
    EXPECT_EQ(jumps, 4);
}

TEST(CharacterTest, RunningRightFromRestSettlesAt140) {
    TestStage stage(600, 300);
    stage.canvas.HLine(0, 599, kFloor);
    Map_Bit& map = stage.Build();
    Runner r(map, Coord2{20, kStand});
    // Each tick adds 30 while the speed is under 140, then the cap in move takes a little off the
    // excess. Tick 5 goes from 120 to 150 and is damped to 149; from there no more is added and
    // one unit is lost per tick until 140 holds.
    const std::vector<int> speeds = {30, 60, 90, 120, 149, 148, 147, 146, 145, 144, 143, 142, 141, 140, 140, 140};
    // A tick moves speed / 20 whole pixels with the remainder dropped: 30 gives 1, 90 gives 4, and
    // everything from 140 to 149 gives 7.
    const std::vector<int> moved = {1, 3, 4, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
    int x = r.c.pos.x;
    for (size_t t = 0; t < speeds.size(); ++t) {
        r.Tick(Right());
        EXPECT_EQ(r.c.speed_h, speeds[t]) << "tick " << t + 1;
        EXPECT_EQ(r.c.pos.x - x, moved[t]) << "tick " << t + 1;
        EXPECT_EQ(r.c.pos.y, kStand);
        // The run plays on: frames 17 to 20, two ticks each, not restarted by the landing test of each step.
        EXPECT_EQ(r.c.image->Sprite(), 17 + static_cast<int>(t / 2) % 4) << "tick " << t + 1;
        x = r.c.pos.x;
    }
    EXPECT_EQ(r.Motion(), 2);
    EXPECT_EQ(r.c.box.left, r.c.pos.x);
    EXPECT_EQ(r.c.box.top, kStand);
    EXPECT_EQ(r.c.box.right, r.c.pos.x + 32);

    // Letting go: natural braking of 20 per tick.
    const std::vector<int> braking = {120, 100, 80, 60, 40, 20, 0, 0};
    // The brake acts before the move within a tick, so the first released tick already runs at 120
    // and covers 6 pixels, not 7.
    const std::vector<int> coasting = {6, 5, 4, 3, 2, 1, 0, 0};
    for (size_t t = 0; t < braking.size(); ++t) {
        r.Tick();
        EXPECT_EQ(r.c.speed_h, braking[t]) << "released tick " << t + 1;
        EXPECT_EQ(r.c.pos.x - x, coasting[t]) << "released tick " << t + 1;
        x = r.c.pos.x;
    }
    EXPECT_EQ(r.Motion(), 0) << "standing once the speed is 0 at the landing test";
}

TEST(CharacterTest, RunningLeftIsSlowerAndSettlesAtMinus98) {
    TestStage stage(600, 300);
    stage.canvas.HLine(0, 599, kFloor);
    Map_Bit& map = stage.Build();
    Runner r(map, Coord2{540, kStand});
    // The left run has a lower limit, 98. Tick 4 goes from -90 to -120, is 22 beyond the limit and
    // is damped by 2 to -118; the excess then shrinks by one each tick, 20 more ticks down to -98.
    // That makes 24 entries, which the assertion on speeds[23] checks before the table is used.
    std::vector<int> speeds = {-30, -60, -90, -118};
    for (int s = -117; s <= -98; ++s) speeds.push_back(s);  // -117 ... -98 in tick 24
    speeds.push_back(-98);
    speeds.push_back(-98);
    ASSERT_EQ(speeds[23], -98);
    // The run-left frames: 24 for four ticks, then 25, 26 and 27 for three each, looping.
    const int loop[13] = {24, 24, 24, 24, 25, 25, 25, 26, 26, 26, 27, 27, 27};
    int x = r.c.pos.x;
    // With the two extra entries at -98 the table has 26 ticks, exactly two rounds of the 13-tick
    // frame loop, so the wrap is tested as well.
    for (size_t t = 0; t < speeds.size(); ++t) {
        r.Tick(Left());
        EXPECT_EQ(r.c.speed_h, speeds[t]) << "tick " << t + 1;
        EXPECT_EQ(x - r.c.pos.x, (-speeds[t]) / 20) << "tick " << t + 1;
        EXPECT_EQ(r.c.image->Sprite(), loop[t % 13]) << "tick " << t + 1;
        x = r.c.pos.x;
    }
    EXPECT_EQ(r.Motion(), 3);

    const std::vector<int> braking = {-78, -58, -38, -18, 0};
    for (size_t t = 0; t < braking.size(); ++t) {
        r.Tick();
        EXPECT_EQ(r.c.speed_h, braking[t]) << "released tick " << t + 1;
    }
}

TEST(CharacterTest, AccelerationTestsItsLimitBeforeTheStep) {
    TestStage stage(100, 100);
    Map_Bit& map = stage.Build();
    Runner r(map, Coord2{0, 0});
    struct Case {
        int speed;
        direction dir;
        int after;
    };
    // The limit is compared with the speed before the 30 are added. 139 is under 140 and ends at
    // 169, while 140 stays as it is; bringing 169 down again is the job of the cap in move.
    // Against the direction of travel the step works as a brake, -200 to -170, and UP and DOWN
    // change nothing.
    const Case cases[] = {
        {0, RIGHT, 30},      {120, RIGHT, 150}, {139, RIGHT, 169}, {140, RIGHT, 140},
        {-200, RIGHT, -170}, {0, LEFT, -30},    {-90, LEFT, -120}, {-97, LEFT, -127},
        {-98, LEFT, -98},    {200, LEFT, 170},  {50, UP, 50},      {-50, DOWN, -50},
    };
    for (const Case& c : cases) {
        r.c.speed_h = c.speed;
        r.c.acc(c.dir);
        EXPECT_EQ(r.c.speed_h, c.after) << c.speed << " dir " << c.dir;
    }
    r.c.is_dead = TRUE;
    r.c.speed_h = 0;
    r.c.acc(RIGHT);
    r.c.acc(LEFT);
    EXPECT_EQ(r.c.speed_h, 0) << "the dead do not run";
}

TEST(CharacterTest, NaturalBrakingTable) {
    TestStage stage(100, 100);
    Map_Bit& map = stage.Build();
    Runner r(map, Coord2{0, 0});
    // Braking takes 20 off the magnitude and stops at 0. Speeds from -20 to 20 therefore end at
    // exactly 0 and never swing over to the other direction; 21 keeps 1.
    const int cases[][2] = {{0, 0},  {1, 0},    {19, 0},    {-19, 0},   {20, 0},  {-20, 0},
                            {21, 1}, {-21, -1}, {140, 120}, {-98, -78}, {45, 25}, {-200, -180}};
    for (const auto& c : cases) {
        r.c.speed_h = c[0];
        r.c.break_natural();
        EXPECT_EQ(r.c.speed_h, c[1]) << c[0];
    }
}

TEST(CharacterTest, SpeedCapsDampTheExcessAndHoldTheHardLimits) {
    // In open air nothing blocks, so the speed after move is the capped speed.
    TestStage stage(2000, 300);
    Map_Bit& map = stage.Build();
    // Up to 140 to the right and 98 to the left nothing is lost. Beyond that a twentieth of the
    // excess goes, rounded up: 201 is 61 over, loses 4 and keeps 197; -140 is 42 over, loses 3 and
    // keeps -137. After that the hard limits hold: 250 would still be 244 and is cut to 200, and
    // -200 is cut to -140.
    const int cases[][2] = {
        {150, 149},   {141, 140}, {140, 140}, {250, 200},   {201, 197},   {400, 200},
        {-120, -118}, {-99, -98}, {-98, -98}, {-140, -137}, {-200, -140}, {-500, -140},
    };
    for (const auto& c : cases) {
        Runner r(map, Coord2{1000, 100});
        r.c.speed_h = c[0];
        r.c.move(map.colmap());
        EXPECT_EQ(r.c.speed_h, c[1]) << c[0];
        // The distance comes from the capped speed, not from the one set before the call: 400
        // moves 200 / 20 = 10 pixels. The division drops the fraction toward zero for both signs,
        // so -118 moves 5 to the left.
        EXPECT_EQ(r.c.pos.x - 1000, c[1] / 20) << c[0];
    }
}

TEST(CharacterTest, BelowTwentyNothingMovesSidewaysButTheBoxFollows) {
    TestStage stage(200, 300);
    stage.canvas.HLine(0, 199, kFloor);
    Map_Bit& map = stage.Build();
    Runner r(map, Coord2{50, kStand});
    r.c.pos = Coord2{60, kStand};  // box left stale on purpose
    // 19 / 20 is 0 whole steps, yet move must still bring the box to the position. Without that
    // the box would stay at its old place whenever the runner is slow or stands still. The speed
    // itself is untouched, since braking is not part of move.
    for (int speed : {19, -19, 5}) {
        r.c.speed_h = speed;
        r.c.move(map.colmap());
        EXPECT_EQ(r.c.pos.x, 60);
        EXPECT_EQ(r.c.speed_h, speed);
        EXPECT_EQ(r.Motion(), 0) << "no running motion";
        EXPECT_EQ(r.c.box.left, 60);
        EXPECT_EQ(r.c.box.right, 92);
        EXPECT_EQ(r.c.box.bottom, kStand + 32);
    }
}

TEST(CharacterTest, OnePixelPerColumnSlopeUpCostsStepsWithinTheTick) {
    TestStage stage(400, 300);
    const int foot = 150;
    stage.canvas.HLine(0, foot - 1, kFloor);
    // The first slope pixel sits at column 150, row 199, right beside the runner's bottom row, and
    // each further column is one row higher. Every step to the right therefore needs a climb of
    // one pixel.
    for (int k = 0; k < 150; ++k) stage.canvas.Set(foot + k, kFloor - 1 - k, 0);
    Map_Bit& map = stage.Build();
    Runner r(map, Coord2{foot - 32, kStand});
    r.c.speed_h = 140;  // arriving at the foot at full speed
    r.Tick(Right());
    // Each climb costs 10, and the number of steps is measured again against the reduced speed.
    // 140 allows 7 steps; after four climbs the speed is 100 and still allows 5, and after the
    // fifth it is 90, which allows only 4, so the tick ends there.
    EXPECT_EQ(r.c.speed_h, 90);
    EXPECT_EQ(r.c.pos.x, foot - 32 + 5) << "5 steps instead of 7";
    EXPECT_EQ(r.c.pos.y, kStand - 5);
    EXPECT_FALSE(r.c.air);
    EXPECT_EQ(r.Motion(), 2);

    // Tick 2 starts at 90 + 30 = 120 and ends after four climbs at 80. The balance is reached at
    // 70: 30 are added, three climbs take them away again, and the speed of 70 allows no fourth
    // step.
    const std::vector<int> speeds = {80, 70, 70, 70, 70};
    const std::vector<int> climbed = {4, 4, 3, 3, 3};
    for (size_t t = 0; t < speeds.size(); ++t) {
        const Coord2 before = r.c.pos;
        r.Tick(Right());
        EXPECT_EQ(r.c.speed_h, speeds[t]) << "tick " << t + 2;
        EXPECT_EQ(r.c.pos.x - before.x, climbed[t]) << "tick " << t + 2;
        EXPECT_EQ(before.y - r.c.pos.y, climbed[t]) << "tick " << t + 2;
    }
}

TEST(CharacterTest, SlopeDownSpeedsUpButNeverMovesFasterThan200) {
    TestStage stage(800, 600);
    const int top = 100;
    const int edge = 100;
    stage.canvas.HLine(0, edge - 1, top);
    // 450 sloping columns are enough for the 40 ticks and the one after the loop: at 10 pixels a
    // tick at most, the runner gets no further than column 470, still on the slope.
    for (int k = 0; k < 450; ++k) stage.canvas.Set(edge + k, top + k, 0);
    Map_Bit& map = stage.Build();
    Runner r(map, Coord2{edge - 40, top - 32});
    int sloped = 0;
    for (int t = 1; t <= 40; ++t) {
        const Coord2 before = r.c.pos;
        const int previous = r.c.speed_h;
        r.Tick(Right());
        const int dx = r.c.pos.x - before.x;
        const int dy = r.c.pos.y - before.y;
        ASSERT_FALSE(r.c.air) << "stays on the slope, tick " << t;
        // The hard cap holds the speed the tick moves at to 200; the tick's own one-pixel bonuses come on top
        // of it afterwards, so the speed read after a tick tops out at 210.
        ASSERT_LE(dx, 200 / 20) << "tick " << t;
        ASSERT_LE(r.c.speed_h, 210) << "tick " << t;
        // Only ticks that are wholly on the slope and start at or above the running limit count
        // here. Below 140 the acceleration of 30 would hide the bonus of one per downhill pixel.
        // From 140 the tick takes 7 steps and gains 7; above that the damping takes part of the
        // gain back.
        if (dy == dx && previous >= 140 && previous < 200) {
            ++sloped;
            EXPECT_GE(r.c.speed_h - previous, 6) << "tick " << t;
            EXPECT_LE(r.c.speed_h - previous, 7) << "tick " << t;
        }
    }
    EXPECT_GE(sloped, 6);
    const Coord2 before = r.c.pos;
    r.Tick(Right());
    EXPECT_EQ(r.c.pos.x - before.x, 10) << "top speed: 200, 10 pixels a tick";
    EXPECT_EQ(r.c.pos.y - before.y, 10);
    // The next tick repeats itself: 210 is 70 over the limit, loses 4, is cut to 200, moves 10
    // pixels and collects 10 bonuses, which gives 210 again.
    EXPECT_EQ(r.c.speed_h, 210);
    EXPECT_EQ(r.Motion(), 2);
}

TEST(CharacterTest, FourPixelsAreAWallThreePixelsAStep) {
    const int at = 200;
    {
        TestStage stage(400, 300);
        stage.canvas.HLine(0, 399, kFloor);
        stage.canvas.VLine(at, kFloor - 4, kFloor - 1);
        Map_Bit& map = stage.Build();
        {
            Runner r(map, Coord2{20, kStand});
            for (int t = 0; t < 60; ++t) r.Tick(Right());
            EXPECT_EQ(r.c.pos.x, at - 32) << "stops at the last position before the wall";
            EXPECT_EQ(r.c.pos.y, kStand);
            r.Tick(Right());
            EXPECT_EQ(r.c.speed_h, 0);
            EXPECT_EQ(r.c.pos.x, at - 32);
        }
        // This runner starts touching the wall at full speed, so the very first step is blocked.
        // The speed drops to 0 in that same tick and no part of the seven steps is carried out.
        Runner fast(map, Coord2{at - 32, kStand});
        fast.c.speed_h = 140;
        fast.Tick(Right());
        EXPECT_EQ(fast.c.speed_h, 0);
        EXPECT_EQ(fast.c.pos.x, at - 32);
    }
    {
        TestStage stage(400, 300);
        stage.canvas.HLine(0, at - 1, kFloor);
        stage.canvas.VLine(at, kFloor - 3, kFloor - 1);
        stage.canvas.HLine(at, 399, kFloor - 3);
        Map_Bit& map = stage.Build();
        Runner r(map, Coord2{at - 32, kStand});
        r.c.speed_h = 140;
        r.Tick(Right());
        // The climb of three pixels costs 10 just as a climb of one does. 140 becomes 130, and 130
        // / 20 leaves 6 steps in this tick, the climbing one included.
        EXPECT_EQ(r.c.speed_h, 130) << "one climb at the cost of 10";
        EXPECT_EQ(r.c.pos.x, at - 32 + 6) << "the lower bound leaves 6 steps";
        EXPECT_EQ(r.c.pos.y, kStand - 3);
        EXPECT_FALSE(r.c.air);
    }
}

TEST(CharacterTest, StepsDownOfOneOrTwoPixelsKeepTheGroundADeeperOneIsALedge) {
    const int edge = 100;  // the floor drops by `depth` from this column on
    for (int depth : {1, 2, 3}) {
        SCOPED_TRACE("a step down of " + std::to_string(depth));
        TestStage stage(300, 300);
        stage.canvas.HLine(0, edge - 1, kFloor);
        stage.canvas.HLine(edge, 299, kFloor + depth);
        Map_Bit& map = stage.Build();
        // At column 99 the runner covers columns 99 to 130, and only its leftmost column still has
        // the upper floor below it. One step to the right takes it off, so a single step decides
        // between following the floor and falling.
        Runner r(map, Coord2{edge - 1, kStand});  // one column left on the upper floor
        r.c.check_air(map.colmap());
        ASSERT_FALSE(r.c.air);
        // 20 gives exactly one step. The bonus raises it to 21, which is still one step, so the
        // result shows that step alone.
        r.c.speed_h = 20;  // one step
        r.c.move(map.colmap());
        EXPECT_EQ(r.c.pos.x, edge);
        if (depth <= 2) {
            EXPECT_FALSE(r.c.air);
            EXPECT_EQ(r.c.pos.y, kStand + depth);
            EXPECT_EQ(r.c.speed_h, 21) << "the downhill bonus";
        } else {
            EXPECT_TRUE(r.c.air) << "walked off an edge";
            EXPECT_EQ(r.c.pos.y, kStand) << "at the height of the step";
            EXPECT_EQ(r.c.speed_h, 20);
        }
    }
}

TEST(CharacterTest, ClimbIsUndoneWhenTheLowerBodyIsStuckInTerrain) {
    TestStage stage(400, 300);
    stage.canvas.HLine(0, 399, kFloor);
    stage.canvas.Set(132, kFloor - 1, 0);             // a one-pixel rise ahead
    // The post fills rows 195 to 198. Standing, the bottom row 199 is clear of it, but raised by
    // one, two or three pixels the bottom row is at 198, 197 or 196 and hits the post each time.
    // No height within the climb limit works, so the step is taken back and the runner stops.
    stage.canvas.VLine(110, kFloor - 5, kFloor - 2);  // a post inside the body, clear of the bottom row
    Map_Bit& map = stage.Build();
    Runner r(map, Coord2{100, kStand});
    r.c.check_air(map.colmap());
    ASSERT_FALSE(r.c.air);
    r.c.speed_h = 40;
    r.c.move(map.colmap());
    EXPECT_EQ(r.c.speed_h, 0);
    EXPECT_EQ(r.c.pos.x, 100);
    EXPECT_EQ(r.c.pos.y, kStand);
    EXPECT_TRUE(r.c.air) << "the last climb test said airborne";
}

TEST(CharacterTest, WalkingOffALedgeKeepsTheSpeedAndFallsFromTheNextTick) {
    const int ledge = 300;
    const int lower = 400;
    TestStage stage(800, 500);
    stage.canvas.HLine(0, ledge - 1, kFloor);
    stage.canvas.HLine(0, 799, lower);
    Map_Bit& map = stage.Build();
    Runner r(map, Coord2{20, kStand});
    while (!r.c.air) {
        // Ends the test if the runner gets past the ledge without being reported airborne; the
        // loop would otherwise have no bound of its own.
        ASSERT_LT(r.c.pos.x, ledge);
        const int x = r.c.pos.x;
        r.Tick(Right());
        if (r.c.air) {
            EXPECT_EQ(r.c.speed_h, 140);
            EXPECT_EQ(r.c.pos.x - x, 7) << "the rest of the tick goes on through the air";
            EXPECT_EQ(r.c.pos.y, kStand) << "back at the height of the step";
            EXPECT_GE(r.c.pos.x, ledge);
        }
    }
    // The fall starts from a vertical speed of 0 and gains 5 a tick, in tenths of a pixel. The
    // first tick after the edge has 5 and moves nothing, the second has 10 and moves 1, the
    // eleventh has 55 and moves 5.
    const std::vector<int> descent = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
    for (size_t t = 0; t < descent.size(); ++t) {
        const Coord2 before = r.c.pos;
        r.Tick(Right());
        EXPECT_EQ(r.c.pos.y - before.y, descent[t]) << "tick " << t + 1 << " after the edge";
        EXPECT_EQ(r.c.pos.x - before.x, 7);
    }
    for (int t = 0; t < 40 && r.c.air; ++t) r.Tick(Right());
    EXPECT_FALSE(r.c.air);
    EXPECT_EQ(r.c.pos.y, lower - 32);
}

TEST(CharacterTest, StageSidesBlockLikeWalls) {
    TestStage stage(300, 300);
    stage.canvas.HLine(0, 299, kFloor);
    Map_Bit& map = stage.Build();
    {
        Runner left(map, Coord2{0, kStand});
        left.Tick(Left());
        EXPECT_EQ(left.c.speed_h, 0);
        EXPECT_EQ(left.c.pos.x, 0);
    }
    {
        Runner right(map, Coord2{300 - 32, kStand});
        right.Tick(Right());
        EXPECT_EQ(right.c.speed_h, 0);
        EXPECT_EQ(right.c.pos.x, 300 - 32);
    }
    Runner airborne(map, Coord2{0, 50});
    // -60 would be three steps to the left. At x 0 the side stops the first one, in the air as on
    // the ground.
    airborne.c.speed_h = -60;
    airborne.c.check_air(map.colmap());
    airborne.c.move(map.colmap());
    EXPECT_EQ(airborne.c.speed_h, 0);
    EXPECT_EQ(airborne.c.pos.x, 0);
}

TEST(CharacterTest, AirborneMovementIsBlockedOnlyByBothRowsAhead) {
    struct Case {
        bool bottomRow;
        bool rowBelow;
        int moved;
    };
    // The runner covers columns and rows 100 to 131, so column 132 is the next one ahead, row 131
    // its bottom row and row 132 the one below its feet. A pixel in just one of the two rows lets
    // both steps of speed 40 through; only the pair stops it.
    const Case cases[] = {{false, false, 2}, {true, false, 2}, {false, true, 2}, {true, true, 0}};
    for (const Case& c : cases) {
        TestStage stage(300, 300);
        if (c.bottomRow) stage.canvas.Set(132, 131, 0);
        if (c.rowBelow) stage.canvas.Set(132, 132, 0);
        Map_Bit& map = stage.Build();
        Runner r(map, Coord2{100, 100});
        r.c.speed_h = 40;
        r.c.move(map.colmap());
        EXPECT_EQ(r.c.pos.x - 100, c.moved) << c.bottomRow << c.rowBelow;
        EXPECT_EQ(r.c.speed_h, c.moved ? 40 : 0) << c.bottomRow << c.rowBelow;
    }
}

TEST(CharacterTest, FeetInTerrainCountAsAirborneUntilTheBottomRowIsClear) {
    TestStage stage(200, 300);
    stage.canvas.HLine(0, 199, kFloor);
    Map_Bit& map = stage.Build();
    {
        Runner r(map, Coord2{50, kStand + 1});  // bottom row on the floor line
        r.c.check_air(map.colmap());
        EXPECT_TRUE(r.c.air);
    }
    Runner rising(map, Coord2{50, kStand});
    // The limit applies to the speed itself, not to the pixels moved: -31 and -30 both move 3
    // pixels when the fraction is dropped, yet only -31 counts as airborne.
    rising.c.speed_v = -31;
    rising.c.check_air(map.colmap());
    EXPECT_TRUE(rising.c.air) << "rising faster than 3 pixels a tick never lands";
    rising.c.speed_v = -30;
    rising.c.check_air(map.colmap());
    EXPECT_FALSE(rising.c.air);
}

TEST(CharacterTest, FallingOffTheBottomIsHeldAtTheStageHeightAndDies) {
    TestStage stage(200, 150);
    Map_Bit& map = stage.Build();
    Runner r(map, Coord2{50, 20});
    int ticks = 0;
    while (!r.failed && ticks < 200) {
        const int y = r.c.pos.y;
        r.Tick();
        ++ticks;
        if (!r.failed) {
            ASSERT_LT(r.c.pos.y, 150);
        } else {
            // The tick that fails has to be the one that reaches the stage height, not a later
            // one, so the position before it must still be above 150.
            EXPECT_LT(y, 150);
        }
    }
    ASSERT_TRUE(r.failed);
    EXPECT_EQ(r.c.pos.y, 150);
    EXPECT_TRUE(r.c.check_dead());
    EXPECT_EQ(r.Motion(), 4);
    EXPECT_EQ(r.c.pos.x, 50);
    r.Tick();
    EXPECT_EQ(r.c.pos.y, 150) << "held at the stage height";
}

TEST(CharacterTest, JumpAboveTheTopIsHeldAtZero) {
    TestStage stage(200, 300);
    stage.canvas.HLine(0, 199, 50);
    Map_Bit& map = stage.Build();
    Runner r(map, Coord2{50, 18});
    r.Tick(Up());
    // The jump's first tick rises 10, from 18 to 8. The second would rise 9 to -1 and is held at
    // 0.
    EXPECT_EQ(r.c.pos.y, 8);
    // The top holds the position but leaves the vertical speed alone, so the jump runs on as if it
    // were still rising. The runner sticks to the top until gravity has turned the speed round,
    // and moves down in tick 22 just as in a free jump.
    for (int t = 2; t <= 21; ++t) {
        r.Tick();
        EXPECT_EQ(r.c.pos.y, 0) << "tick " << t;
    }
    r.Tick();
    EXPECT_EQ(r.c.pos.y, 1);
}

TEST(CharacterTest, PosMaxKeepsTheBoxInsideSidewaysAndTheTopAboveTheBottom) {
    TestStage stage(300, 200);
    Map_Bit& map = stage.Build();
    Runner r(map, Coord2{10, 10});
    struct Case {
        Coord2 in, out;
    };
    // Sideways the whole body stays inside, so x ends at 300 - 32 = 268. Downward only the top
    // edge is held, at 200 and not at 168, which lets a falling body leave the stage completely.
    const Case cases[] = {{{-5, 10}, {0, 10}},    {{268, 10}, {268, 10}}, {{269, 10}, {268, 10}}, {{10, -1}, {10, 0}},
                          {{10, 200}, {10, 200}}, {{10, 260}, {10, 200}}, {{-9, 999}, {0, 200}}};
    for (const Case& c : cases) {
        r.c.pos = c.in;
        const Box2D box = r.c.box;
        r.c.pos_max(300, 200);
        EXPECT_EQ(r.c.pos.x, c.out.x);
        EXPECT_EQ(r.c.pos.y, c.out.y);
        EXPECT_EQ(r.c.box.left, box.left) << "the box waits for the next move";
    }
}

TEST(CharacterTest, CameraDeathAndSpeedReports) {
    TestStage stage(300, 300);
    stage.canvas.HLine(0, 299, kFloor);
    Map_Bit& map = stage.Build();
    {
        Runner r(map, Coord2{120, kStand});
        Coord2 view = {0, 0};
        r.c.center_camera(&view, Coord2{16, 240});
        EXPECT_EQ(view.x, 104);
        // The view is the position minus the given offset, 120 - 16 and 168 - 240. The second is
        // -72: center_camera does not hold the view inside the map.
        EXPECT_EQ(view.y, kStand - 240);

        r.c.speed_h = -37;
        EXPECT_EQ(r.c.show_speed(), -37);
        // Death starts when pos.y reaches the given height: 168 is still alive against 169 and
        // dead against 168.
        r.c.check_dead_map(kStand + 1);
        EXPECT_FALSE(r.c.check_dead());
        r.c.check_dead_map(kStand);
        EXPECT_TRUE(r.c.check_dead());
    }

    // A second runner is needed because the first is dead by now, and death would hide whether hp
    // alone causes it. One point left is alive, 0 is dead.
    Runner hurt(map, Coord2{120, kStand});
    hurt.c.hp = 1;
    hurt.c.check_dead_hp();
    EXPECT_FALSE(hurt.c.check_dead());
    hurt.c.hp = 0;
    hurt.c.check_dead_hp();
    EXPECT_TRUE(hurt.c.check_dead());
    hurt.c.hp = 100;
    hurt.c.check_dead_hp();
    EXPECT_TRUE(hurt.c.check_dead()) << "nothing clears death but spawn";
}

TEST(CharacterTest, DeadBodySlidesCollapsesAndLiesFlat) {
    TestStage stage(400, 300);
    stage.canvas.HLine(0, 399, kFloor);
    Map_Bit& map = stage.Build();
    Runner r(map, Coord2{100, kStand});
    r.c.speed_h = 60;
    r.c.dead();
    r.failed = true;
    EXPECT_EQ(r.Motion(), 4);
    EXPECT_EQ(r.c.image->Sprite(), 32);
    r.c.dead();                                               // not restarted
    const std::vector<int> slide = {2, 1, 0, 0, 0, 0};        // 40, 20, 0 after braking
    const std::vector<int> shown = {32, 33, 33, 34, 34, 36};  // frame 35 on the ground turns into lying flat
    for (size_t t = 0; t < slide.size(); ++t) {
        const int x = r.c.pos.x;
        r.Tick(Up());    // a dead body does not jump...
        // Called after the tick, so an accepted push would show in the next one: 30 more would
        // turn the slide of 1 pixel in tick 2 into 2.
        r.c.acc(RIGHT);  // ...or run
        EXPECT_EQ(r.c.pos.x - x, slide[t]) << "tick " << t + 1;
        EXPECT_EQ(r.c.image->Sprite(), shown[t]) << "tick " << t + 1;
        EXPECT_EQ(r.c.pos.y, kStand);
    }
    EXPECT_EQ(r.Motion(), 5);
}

}  // namespace
