// proclist.h -- the scene table: index 0 ends the program, 1 is the title, 2 is the play scene.
#pragma once

#include "game.h"
#include "play.h"
#include "test.h"

static const PROCSET procs[] = {
    {ProcNone, ProcNone, ProcNone, ProcNone},
    {TestInit, TestProc, TestDraw, TestQuit},
    {InitPlay, PlayMain, PlayDraw, QuitPlay},
};

static const int PROC_COUNT = sizeof(procs) / sizeof(procs[0]);
