// proclist.h -- the scene table: index 0 ends the program, 1 is the title, 2 is the play scene.
#pragma once

#include "game.h"

// Defined with the scenes it names (proclist.cpp), so that the loop's library does not depend on the scenes'.
extern const PROCSET procs[];
extern const int PROC_COUNT;
