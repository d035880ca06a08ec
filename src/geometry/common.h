// common.h -- small convenience macros shared by the game units.
#pragma once

#include <cstdlib>

#include "Coord2D.h"

#define PosRelative(obj, std) ((obj) - (std))
#define RANDOM(i) (rand() % (i))
#define MAX(a, b) ((a) > (b) ? a : b)
#define MIN(a, b) ((a) < (b) ? a : b)

// Deletes a scene's object and clears its pointer, so a deleted object is never reached through it again.
template <typename T>
void DeleteAndClear(T*& p) {
    delete p;
    p = nullptr;
}
