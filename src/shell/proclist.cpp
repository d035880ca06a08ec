// proclist.cpp -- the scene table's rows: the callbacks of each scene, by index.
#include "proclist.h"

#include "play.h"
#include "test.h"

const PROCSET procs[] = {
    {ProcNone, ProcNone, ProcNone, ProcNone},
    {TestInit, TestProc, TestDraw, TestQuit},
    {InitPlay, PlayMain, PlayDraw, QuitPlay},
};

const int PROC_COUNT = sizeof(procs) / sizeof(procs[0]);
