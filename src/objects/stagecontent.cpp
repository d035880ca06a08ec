// stagecontent.cpp -- builds stage 1's goal and player animations from their motion tables.
#include "stagecontent.h"

#include "resource.h"

void AddMotions(Animation* ani, const MotionList* motions, int count) {
    // Table order fixes the index: goalClearLeft sits fourth, so it becomes motion 3, the number
    // play.cpp passes to Set_Motion.
    for (int m = 0; m < count; ++m) ani->Add_Motion(motions[m].values, motions[m].length);
}

Animation* CreateGoalAnimation() {
    Animation* ani = new Animation(IDB_GOAL1);
    ani->Cut_Size(18, 32, 4);
    // The count comes from the table itself, 5 here, so an appended motion needs no change.
    AddMotions(ani, goalMotions, static_cast<int>(sizeof(goalMotions) / sizeof(goalMotions[0])));
    return ani;
}

Animation* CreatePlayerAnimation() {
    Animation* ani = new Animation(IDB_PLAYER);
    ani->Cut_Size(32, 32, 8);
    AddMotions(ani, playerMotions, static_cast<int>(sizeof(playerMotions) / sizeof(playerMotions[0])));
    return ani;
}
