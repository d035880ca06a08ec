// gamespeed.cpp -- the update rate: a whole-millisecond tick period and the time the next tick is due.
#include "gamespeed.h"

int maxFPS = 0;
int skipTicks = 0;
int maxFrameSkip = 0;
DWORD next_game_tick = 0;

void InitGameSpeed(int fps, int frameskip) {
    // A rate below one tick a second has no period; it would divide by zero, so the slowest rate is 1.
    maxFPS = fps > 0 ? fps : 1;
    skipTicks = 1000 / maxFPS;
    maxFrameSkip = frameskip;
    next_game_tick = timeGetTime();
}
