// ground_table_test.cpp -- the collision picture as built, column range by column range, against the stage's
// layout table of top-most solid lines; and the picture's figures and pixel count.
#include "case_name.h"
#include "collision_picture.h"
#include "ground.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace assetcheck;

namespace {

// The solid runs of a column from the top, each as its first and last row.
struct Run {
    int from, to;
    bool operator==(const Run& o) const { return from == o.from && to == o.to; }
};
std::ostream& operator<<(std::ostream& os, const Run& r) { return os << r.from << "-" << r.to; }

std::vector<Run> Runs(int x) {
    std::vector<Run> runs;
    for (int y = 0; y < Collision().height; ++y) {
        if (!Solid(x, y)) continue;
        if (!runs.empty() && runs.back().to == y - 1)
            runs.back().to = y;
        else
            runs.push_back({y, y});
    }
    return runs;
}

int HighestTop(int from, int to) {
    int top = Collision().height;
    for (int x = from; x <= to; ++x)
        if (Top(x) >= 0 && Top(x) < top) top = Top(x);
    return top;
}

// The table says "about" for the slope and the path's levels behind the cyclists: a row either way.
constexpr int kAbout = 1;

// The stage's own departure from the table: the hollow that the goal stands in (see TheGoalStandsInAHollow...).
bool InGoalHollow(int x) { return x > qvart::Layout().hollowFrom && x < qvart::Layout().hollowTo; }

// One row of the layout table: its columns and what the top-most solid lines there are.
struct LayoutRow {
    const char* name;
    int from, to;
    void (*check)(int from, int to);
};

void PrintTo(const LayoutRow& row, std::ostream* os) {
    *os << row.name << " (columns " << row.from << "-" << row.to << ")";
}

void Nothing(int from, int to) {
    for (int x = from; x <= to; ++x) EXPECT_EQ(Top(x), -1) << "column " << x;
}

const LayoutRow kTable[] = {
    {"Columns0To14_Nothing", 0, 14, Nothing},
    {"Column15_WallFrom84To215", 15, 15, [](int x, int) { EXPECT_EQ(Runs(x), (std::vector<Run>{{84, 215}})); }},
    {"Columns16To259_TopFloorAt215", 16, 259,
     [](int from, int to) {
         for (int x = from; x <= to; ++x) EXPECT_EQ(Top(x), 215) << "column " << x;
     }},
    {"Column260_WallFrom84To170AndFrom215To477", 260, 260,
     [](int x, int) { EXPECT_EQ(Runs(x), (std::vector<Run>{{84, 170}, {215, 477}})); }},
    {"Columns261To402_TwoFlightsOfStairsFrom215To477", 261, 402,
     [](int from, int to) {
         EXPECT_EQ(Top(from), 215);
         EXPECT_EQ(Top(to), 477);
         int landings = 0, level = 0;
         for (int x = from + 1; x <= to; ++x) {
             EXPECT_GE(Top(x), Top(x - 1)) << "the stairs only descend, column " << x;
             level = Top(x) == Top(x - 1) ? level + 1 : 0;
             if (level == 12 && Top(x) > 215 && Top(x) < 477) ++landings;  // wider than any tread
         }
         EXPECT_EQ(landings, 1) << "one landing between the two flights";
     }},
    {"Column403_WallFrom126To455AndFrom477To718", 403, 403,
     [](int x, int) { EXPECT_EQ(Runs(x), (std::vector<Run>{{126, 455}, {477, 718}})); }},
    {"Columns404To800_StreetAt478WithTheDashAndTheCar", 404, 800,
     [](int from, int to) {
         for (int x = from; x <= to; ++x) {
             if (x >= 478 && x <= 488)
                 EXPECT_EQ(Top(x), 449) << "the dash, column " << x;
             else if (x >= 513 && x <= 600)
                 EXPECT_LT(Top(x), 478) << "the car, column " << x;
             else
                 EXPECT_EQ(Top(x), 478) << "column " << x;
         }
         EXPECT_EQ(HighestTop(513, 600), 434) << "the car's top";
     }},
    {"Columns801To1200_SlopeFrom478To674", 801, 1200,
     [](int from, int to) {
         for (int x = from; x <= to; ++x) {
             EXPECT_NEAR(Top(x), 478 + (x - 800) * 196.0 / 400, kAbout) << "column " << x;
             if (x > from) {
                 EXPECT_GE(Top(x), Top(x - 1)) << "column " << x;
             }
         }
         EXPECT_EQ(Top(to), 674);
     }},
    {"Columns1201To2127_PathAt668To671WithALowObstacle", 1201, 2127,
     [](int from, int to) {
         for (int x = from; x <= to; ++x) {
             if (x >= 1726 && x <= 1799) {
                 EXPECT_LT(Top(x), 668) << "the low obstacle, column " << x;
             } else {
                 EXPECT_GE(Top(x), 668) << "column " << x;
                 EXPECT_LE(Top(x), 671) << "column " << x;
             }
         }
         EXPECT_EQ(HighestTop(1726, 1799), 647) << "the low obstacle's top";
     }},
    {"Columns2128To2173_ObstacleUpTo608", 2128, 2173,
     [](int from, int to) {
         for (int x = from; x <= to; ++x) EXPECT_LT(Top(x), 668) << "column " << x;
         EXPECT_EQ(HighestTop(from, to), 608);
     }},
    {"Columns2177To2315_PathAt669", 2177, 2315,
     [](int from, int to) {
         for (int x = from; x <= to; ++x) EXPECT_EQ(Top(x), 669) << "column " << x;
     }},
    {"Columns2317To2421_GroupOfObstaclesUpTo593", 2317, 2421,
     [](int from, int to) {
         for (int x = from; x <= to; ++x) EXPECT_LT(Top(x), 668) << "column " << x;
         EXPECT_EQ(HighestTop(from, to), 593);
     }},
    {"Columns2422To3062_PathRisingFrom649To646", 2422, 3062,
     [](int from, int to) {
         for (int x = from; x <= to; ++x) {
             if (InGoalHollow(x)) continue;
             EXPECT_NEAR(Top(x), 649 - 3.0 * (x - from) / (to - from), kAbout) << "column " << x;
             if (x > from && !InGoalHollow(x - 1)) {
                 EXPECT_LE(Top(x), Top(x - 1)) << "rising, column " << x;
             }
         }
     }},
    {"Columns3063To3124_TunnelPortalOverThePathToTheEndWall", 3063, 3124,
     [](int from, int to) {
         for (int x = from; x < to; ++x) {
             const std::vector<Run> runs = Runs(x);
             ASSERT_EQ(runs.size(), 2u) << "the portal over the path, column " << x;
             if (x <= 3064)
                 EXPECT_EQ(runs[0], (Run{455, 505})) << "the portal's wall, column " << x;
             else
                 EXPECT_GT(runs[0].from, 455) << "under the portal's face, column " << x;
             EXPECT_LT(runs[0].to, 520) << "column " << x;
             EXPECT_NEAR(runs[1].from, 646, kAbout) << "the path, column " << x;
         }
         EXPECT_EQ(Runs(to), (std::vector<Run>{{504, 647}})) << "the end wall";
     }},
    {"Columns3125To3199_Nothing", 3125, 3199, Nothing},
};

class GroundTable : public ::testing::TestWithParam<LayoutRow> {
protected:
    void SetUp() override { ASSERT_EQ(Collision().width, qvart::kStageWidth) << "the collision picture loads"; }
};

TEST_P(GroundTable, TopMostSolidLines) { GetParam().check(GetParam().from, GetParam().to); }

INSTANTIATE_TEST_SUITE_P(Stage1, GroundTable, ::testing::ValuesIn(kTable), qvtest::CaseName());

// The table's path is at about 647 where the goal stands, but the goal's box ends on row 655 and its feet are
// drawn on the box's bottom row: the path dips into a hollow under it, just as wide as the goal needs, and
// that hollow is the one place where the picture leaves the table.
TEST(GroundTableDeparture, TheGoalStandsInAHollowOfThePath) {
    const qvart::StageLayout& L = qvart::Layout();
    const int goalFeet = L.goalPos.y + L.goalSize.y;
    for (int x = L.goalPos.x; x < L.goalPos.x + L.goalSize.x; ++x) EXPECT_EQ(Top(x), goalFeet) << "column " << x;
    for (int x = 2422; x <= 3062; ++x) {
        if (Top(x) <= 649) continue;
        EXPECT_TRUE(InGoalHollow(x)) << "below the table's path outside the hollow, column " << x;
    }
    EXPECT_GE(L.goalPos.x - L.hollowFrom, 8) << "the hollow holds the goal";
    EXPECT_LE(L.hollowTo - L.hollowFrom, L.goalSize.x + 32) << "and no more";
}

// Six figures that touch nowhere (black pixels joined through their eight neighbours), about 6 728 pixels.
TEST(GroundFigures, SixSeparateLineFiguresOfAbout6728Pixels) {
    const int w = Collision().width, h = Collision().height;
    std::vector<char> seen(static_cast<size_t>(w) * h, 0);
    int figures = 0, pixels = 0;
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!Solid(x, y) || seen[size_t(y) * w + x]) continue;
            ++figures;
            seen[size_t(y) * w + x] = 1;
            stack.push_back({x, y});
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                ++pixels;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = px + dx, ny = py + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[size_t(ny) * w + nx] || !Solid(nx, ny))
                            continue;
                        seen[size_t(ny) * w + nx] = 1;
                        stack.push_back({nx, ny});
                    }
            }
        }
    EXPECT_EQ(figures, 6);
    EXPECT_NEAR(pixels, 6728, 6728 / 100) << "within 1 %";
}

}  // namespace
