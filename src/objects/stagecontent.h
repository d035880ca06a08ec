// stagecontent.h -- stage 1's fixed content: the goal's and the player's motion tables, sheets and placements.
#pragma once

#include "Coord2D.h"
#include "graphic.h"

// One motion as handed to Animation::Add_Motion: (sprite, wait) pairs and their count of numbers.
struct MotionList {
    const int* values;
    int length;
};

// Goal sheet IDB_GOAL1: 18 x 32 cells, 4 per row.
inline constexpr int goalStand[] = {0, 5, 1, 5};  // 0: standing, looping
inline constexpr int goalHitLeft[] = {4, 0};      // 1: touched from the left outside the clear window
inline constexpr int goalHitRight[] = {5, 0};     // 2: touched from the right outside the clear window
inline constexpr int goalClearLeft[] = {6, 0};    // 3: touched from the left inside the clear window
inline constexpr int goalClearRight[] = {7, 0};   // 4: touched from the right inside the clear window
inline constexpr MotionList goalMotions[] = {
    {goalStand, 4}, {goalHitLeft, 2}, {goalHitRight, 2}, {goalClearLeft, 2}, {goalClearRight, 2},
};

// Player sheet IDB_PLAYER: 32 x 32 cells, 8 per row.
inline constexpr int playerStand[] = {0, 5, 1, 5, 2, 5, 3, 5};         // 0: standing, looping
inline constexpr int playerJump[] = {10, 3, 9, 3, 8, 0};               // 1: jumping, ends held on 8
inline constexpr int playerRunRight[] = {17, 2, 18, 2, 19, 2, 20, 2};  // 2: running right, looping
inline constexpr int playerRunLeft[] = {24, 4, 25, 3, 26, 3, 27, 3};   // 3: running left, looping
inline constexpr int playerDying[] = {32, 2, 33, 2, 34, 2, 35, 0};     // 4: dying, ends held on 35
inline constexpr int playerLying[] = {36, 0};                          // 5: lying dead
inline constexpr MotionList playerMotions[] = {
    {playerStand, 8}, {playerJump, 6}, {playerRunRight, 8}, {playerRunLeft, 8}, {playerDying, 8}, {playerLying, 2},
};

static_assert(sizeof(goalStand) == 4 * sizeof(int) && sizeof(goalHitLeft) == 2 * sizeof(int) &&
                  sizeof(goalHitRight) == 2 * sizeof(int) && sizeof(goalClearLeft) == 2 * sizeof(int) &&
                  sizeof(goalClearRight) == 2 * sizeof(int),
              "goal motion lengths");
static_assert(sizeof(playerStand) == 8 * sizeof(int) && sizeof(playerJump) == 6 * sizeof(int) &&
                  sizeof(playerRunRight) == 8 * sizeof(int) && sizeof(playerRunLeft) == 8 * sizeof(int) &&
                  sizeof(playerDying) == 8 * sizeof(int) && sizeof(playerLying) == 2 * sizeof(int),
              "player motion lengths");

// Placement of stage 1's objects, in stage pixels.
inline constexpr Coord2 goalPosition = {2933, 623};
inline constexpr Coord2 goalSize = {18, 32};
inline constexpr Coord2 playerPosition = {20, 180};
inline constexpr Coord2 playerSize = {32, 32};

// Adds the motions of a table to ani in table order, so a motion's index is its place in the table.
void AddMotions(Animation* ani, const MotionList* motions, int count);

// New animations of stage 1, cut and with all their motions; the caller owns and deletes them.
Animation* CreateGoalAnimation();
Animation* CreatePlayerAnimation();
