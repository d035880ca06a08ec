// pad_pointer.h -- the pointer that a pad's sticks move: the layer's own, the system's pointer never moves.
#pragma once

#include "pad_mapping.h"

#include <cstdint>
#include <map>

namespace user32 {

struct PadPointer {
    bool driving = false;  // the pad moved it since the last real mouse motion
    double fx = 0.5;       // where it is, as a fraction of the client area, so a resize keeps its spot
    double fy = 0.5;
    bool seen = false;  // the fields below hold the previous step's
    uint32_t ticks = 0;
    int realX = 0;  // the real pointer, on the screen
    int realY = 0;
    int areaX = 0;  // the client area
    int areaY = 0;
    int areaW = 0;
    int areaH = 0;
};

// Stick positions closer to the centre than this move nothing.
constexpr double kPointerDeadzone = 0.2;

// One step, once per pump after the pads' events: real mouse motion takes the pointer back; otherwise the
// sticks of all pads move it for the backend's time since the previous step, a client width a second at full
// tilt and gently near the centre.
void StepPadPointer(PadPointer* p, const std::map<int, PadState>& pads);
// The pointer the program sees, in screen coordinates: the pad's while it drives it, else the real one.
void CursorScreen(int* x, int* y);

}  // namespace user32
