// playability_test.cpp -- stage 1 played by the game's own Character on the mask the stage loader builds: the
// scripted clear route works, also with its jumps a little off, and no place the runner can reach is a trap or
// a fall to death.
#include "ground.h"
#include "resource.h"
#include "stage1_route.h"
#include "test_stage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

using qvtest::Keys;
using qvtest::Runner;

namespace {

// Stage 1 as the stage loader builds it: the stage picture, its collision picture, their mask and the goal.
struct StageOne {
    Image picture{IDB_STAGE1};
    Image collision{IDB_STAGE1C};
    Map_Bit map{&picture, &collision};
    std::unique_ptr<Animation> goalAnimation{CreateGoalAnimation()};
    Goal goal{goalAnimation.get(), goalPosition, goalSize};
};

class Playability : public ::testing::Test {
protected:
    // One stage for the whole suite; resources come from the program's own module, for which any non-null
    // instance stands.
    static void SetUpTestSuite() {
        static int module;
        savedInstance_ = g_hInst;
        g_hInst = reinterpret_cast<HINSTANCE>(&module);
        stage_ = new StageOne;
    }
    static void TearDownTestSuite() {
        delete stage_;
        stage_ = nullptr;
        g_hInst = savedInstance_;
    }

    void SetUp() override {
        ASSERT_TRUE(stage_->picture.is_bitmap_load);
        ASSERT_TRUE(stage_->collision.is_bitmap_load);
    }

    static Map_Bit& Map() { return stage_->map; }

    // One play tick, steps 1 to 8 in the runner, then the scene's goal test: true when the boxes meet.
    static bool Tick(Runner& r, Keys keys) {
        r.Tick(keys);
        return r.c.CheckCollision(&stage_->goal);
    }

private:
    static StageOne* stage_;
    static HINSTANCE savedInstance_;
};

StageOne* Playability::stage_ = nullptr;
HINSTANCE Playability::savedInstance_ = nullptr;

// The clock reads 00:10.000 to 00:10.983 in these play ticks; a touch then clears, any other touch fails.
constexpr int kClearFrom = 600;
constexpr int kClearTo = 659;

Keys Hold(bool right, bool up) {
    Keys k;
    k.right = right;
    k.up = up;
    return k;
}

// The scripted route's keys in its tick t, each jump moved by its entry of `shift`.
Keys RouteKeys(int t, const stage1::JumpShifts& shift) {
    return Hold(stage1::HoldsRight(t), stage1::HoldsUp(t, shift));
}

// Where a runner was, to play on from: spawn there, then put back its speeds and air flag.
struct Place {
    Coord2 pos;
    int speedH, speedV;
    BOOL air;
};

Place PlaceOf(const Character& c) { return Place{c.pos, c.speed_h, c.speed_v, c.air}; }

// A hold-right runner's whole state as one number: what it does next follows from this alone.
uint64_t HoldRightState(const Character& c, bool stopped) {
    const uint64_t low = static_cast<uint16_t>(c.pos.y) | (c.air ? 1u << 14 : 0u) | (stopped ? 1u << 15 : 0u);
    return static_cast<uint64_t>(static_cast<uint16_t>(c.pos.x)) << 48 |
           static_cast<uint64_t>(static_cast<uint16_t>(c.speed_h)) << 32 |
           static_cast<uint64_t>(static_cast<uint16_t>(c.speed_v)) << 16 | low;
}

void PutAt(Runner& r, const Place& p) {
    r.c.spawn(p.pos);
    r.c.speed_h = p.speedH;
    r.c.speed_v = p.speedV;
    r.c.air = p.air;
    r.failed = false;
}

}  // namespace

// The stage generator's layout table and the game's placements describe the same stage.
TEST_F(Playability, TheGamePlacesStartAndGoalWhereTheStageWasDrawnForThem) {
    const qvart::StageLayout& L = qvart::Layout();
    EXPECT_EQ(playerPosition.x, L.playerStart.x);
    EXPECT_EQ(playerPosition.y, L.playerStart.y);
    EXPECT_EQ(goalPosition.x, L.goalPos.x);
    EXPECT_EQ(goalPosition.y, L.goalPos.y);
    EXPECT_EQ(goalSize.x, L.goalSize.x);
    EXPECT_EQ(goalSize.y, L.goalSize.y);
    EXPECT_EQ(Map().x(), qvart::kStageWidth);
    EXPECT_EQ(Map().y(), qvart::kStageHeight);
}

TEST_F(Playability, TheStartFallsOntoTheTopFloor) {
    Runner r(Map(), playerPosition);
    for (int t = 0; t < 30; ++t) EXPECT_FALSE(Tick(r, Keys())) << "tick " << t;
    EXPECT_FALSE(r.c.air);
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(r.c.pos.y + r.c.size.y, qvart::Layout().topFloorY);
    EXPECT_EQ(r.c.pos.x, playerPosition.x);
}

// The route that the whole-program runs play: standing on the top floor first, it touches the goal in the
// middle of the clear window, tick for tick as the headless runs count them.
TEST_F(Playability, TheScriptedRouteTouchesTheGoalMidWayThroughTheClearWindow) {
    Runner r(Map(), playerPosition);
    int touched = -1;
    for (int t = 1; t <= 700 && touched < 0; ++t) {
        const int routeTick = t - stage1::kClearWait;
        if (Tick(r, routeTick >= 1 ? RouteKeys(routeTick, stage1::kAsFound) : Keys())) touched = t;
        ASSERT_FALSE(r.failed) << "tick " << t << " at x " << r.c.pos.x << " y " << r.c.pos.y;
    }
    EXPECT_EQ(touched, stage1::kClearWait + stage1::kRouteTicks);
    EXPECT_EQ(touched, 630);
    EXPECT_GE(touched, kClearFrom + 20) << "well inside the clear window";
    EXPECT_LE(touched, kClearTo - 20) << "well inside the clear window";
}

// Keys pressed by a real-time script land a tick or two off: with every jump three ticks early, on time or
// three ticks late, in any combination, the route still touches the goal, at most ten ticks later.
TEST_F(Playability, TheRouteStillClearsWithEachJumpThreeTicksOff) {
    constexpr size_t kJumpCount = std::size(stage1::kJumps);
    stage1::JumpShifts shift = {};
    int combos = 1;
    for (size_t i = 0; i < kJumpCount; ++i) combos *= 3;
    for (int combo = 0; combo < combos; ++combo) {
        for (size_t i = 0, c = static_cast<size_t>(combo); i < kJumpCount; ++i, c /= 3)
            shift[i] = 3 * (static_cast<int>(c % 3) - 1);
        Runner r(Map(), playerPosition);
        for (int t = 0; t < 40; ++t) r.Tick(Keys());  // standing on the top floor
        int touched = -1;
        for (int t = 1; t <= stage1::kRouteTicks + 40 && touched < 0 && !r.failed; ++t)
            if (Tick(r, RouteKeys(t, shift))) touched = t;
        std::string moved;
        for (int d : shift) moved += " " + std::to_string(d);
        EXPECT_GE(touched, stage1::kRouteTicks) << "jumps moved by" << moved;
        EXPECT_LE(touched, stage1::kRouteTicks + 10) << "jumps moved by" << moved;
    }
}

// Random play from the start never dies, and from any place it reaches a plain "hold right, jump when
// stopped" runner still gets to the goal: no pit keeps it, no ceiling catches it, no floor lets it through.
// The random runs go on through the goal, which here stands for terrain only.
TEST_F(Playability, NoReachablePlaceTrapsOrKillsTheRunner) {
    const qvart::StageLayout& L = qvart::Layout();
    constexpr int kRuns = 60;
    constexpr int kRunTicks = 2200;
    constexpr int kSampleEvery = 41;
    std::vector<Place> reached;
    uint32_t state = 12345;
    auto next = [&] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    Runner r(Map(), playerPosition);
    for (int run = 0; run < kRuns; ++run) {
        PutAt(r, Place{playerPosition, 0, 0, FALSE});
        Keys keys;
        int hold = 0;
        for (int t = 1; t <= kRunTicks; ++t) {
            if (hold-- <= 0) {
                const uint32_t v = next();
                hold = static_cast<int>(v % 25);
                const int k = static_cast<int>((v >> 5) % 10);
                keys.left = k < 1;
                keys.right = k >= 3;
                keys.up = ((v >> 9) % 4) == 0;
            }
            r.Tick(keys);
            ASSERT_FALSE(r.failed) << "random run " << run << " died at x " << r.c.pos.x << " tick " << t;
            if (t % kSampleEvery == 0) reached.push_back(PlaceOf(r.c));
        }
    }
    // Hold-right runs from nearby places soon meet in one state (stopped at the same wall, say) and go on
    // alike from there, so a state seen on a run that arrived counts as arrived.
    std::unordered_set<uint64_t> arriving;
    std::vector<uint64_t> path;
    int traps = 0;
    for (const Place& from : reached) {
        PutAt(r, from);
        path.clear();
        bool arrived = false;
        int still = 0;
        for (int t = 0; t < 1500 && !arrived && !r.failed; ++t) {
            const uint64_t now = HoldRightState(r.c, still > 0);
            if (arriving.count(now) != 0) {
                arrived = true;
                break;
            }
            path.push_back(now);
            const int x = r.c.pos.x;
            const bool touches = Tick(r, Hold(true, still > 0));
            still = r.c.pos.x == x ? still + 1 : 0;
            // At the goal: touching it, or on the ground just before it or beyond it.
            arrived = touches || (!r.c.air && r.c.pos.x >= L.goalPos.x - 60);
        }
        if (arrived) arriving.insert(path.begin(), path.end());
        if (!arrived && ++traps <= 5)
            ADD_FAILURE() << (r.failed ? "dies" : "stuck") << " from x " << from.pos.x << " y " << from.pos.y;
    }
    EXPECT_EQ(traps, 0);
}
