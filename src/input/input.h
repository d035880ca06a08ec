// input.h -- the input subsystem's entry points: set-up at start and a sample before every tick.
#pragma once

#include "keyboard.h"
#include "mouse.h"

void InitInput();
void GetInput();
