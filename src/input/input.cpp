// input.cpp -- start-up and per-tick sampling of keyboard and mouse.
#include "input.h"

void InitInput() { KeyAssignDefault(); }

void GetInput() {
    GetKeyInput();
    GetMouseInput();
}
