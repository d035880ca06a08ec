// gamespeed.h -- the update rate and the tick schedule of the game loop.
#pragma once

#include <windows.h>

extern int maxFPS;
extern int skipTicks;
extern int maxFrameSkip;
extern DWORD next_game_tick;

// Sets fps ticks per second (at most frameskip ticks per loop pass) and restarts the schedule from now.
void InitGameSpeed(int fps, int frameskip);
