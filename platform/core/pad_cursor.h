// pad_cursor.h -- the pointer that a pad's sticks move: the program's own, the system's pointer never moves.
// Plain C++, built by the Linux layer and by the Windows shell alike.
#pragma once

#include "pad_keys.h"

#include <cstdint>

namespace pad {

// The client area as the program sees it, on the screen.
struct Area {
    int originX = 0;  // screen position of its top-left corner
    int originY = 0;
    int width = 0;
    int height = 0;
};
inline bool operator==(const Area& a, const Area& b) {
    return a.originX == b.originX && a.originY == b.originY && a.width == b.width && a.height == b.height;
}

// The sticks' push on the pointer: 1 along an axis is full tilt, a client width a second.
struct Push {
    double x = 0;
    double y = 0;
};

struct Pointer {
    bool driving = false;  // the pad moved it since the last real mouse motion
    double fx = 0.5;       // where it is, as a fraction of the client area, so a resize keeps its spot
    double fy = 0.5;
    bool seen = false;  // the fields below hold the previous step's
    uint32_t ticks = 0;
    int realX = 0;  // the real pointer, on the screen
    int realY = 0;
    Area area;
};

// Stick positions closer to the centre than this move nothing.
constexpr double kPointerDeadzone = 0.2;

// Both sticks of a pad: nothing inside the deadzone, then the square of the tilt beyond it, so that small moves
// stay fine near the centre.
Push StickPush(const State& pad);
// The pushes of several pads together.
void AddPush(Push* total, const Push& more);

// Whether a step has nothing to do: no pad is plugged in and the pad's pointer is not shown. The pointer then
// forgets its previous step, so that a pad plugged in later starts afresh; the caller skips the step.
bool Resting(Pointer* p, bool anyPad);
// One step, at `now` on the program's clock in ms: real mouse motion (the real pointer moved while the area
// stayed) takes the pointer back; otherwise the push moves it for the time since the previous step, a client
// width a second at full tilt. It starts where the real pointer is when that is over the area, else centred.
void Step(Pointer* p, const Area& area, int realX, int realY, uint32_t now, Push push);
// The pad's pointer on the screen; false when the program sees the real one (the pad is not driving, or the
// window is minimised and the pad's pointer has nowhere to be).
bool Where(const Pointer& p, const Area& area, int* x, int* y);

}  // namespace pad
