// pad_mapping.h -- what a game controller holds, as the keys the program reads.
#pragma once

#include <windows.h>

#include "backend.h"

namespace user32 {

struct PadState {
    bool button[kPadButtonCount] = {};
    int axis[kPadAxisCount] = {};
    // The left stick as keys, each with its own release point below the press point, so that a stick resting
    // near the threshold does not chatter.
    bool stickLeft = false;
    bool stickRight = false;
    bool stickDown = false;
    bool clickArmed = false;  // A is down and its release clicks the left mouse button
};

// The stick presses a key past half tilt and lets it go below a third.
constexpr int kStickPress = 16384;
constexpr int kStickRelease = 10923;

// The keys a pad can hold, for walking over them.
constexpr int kPadKeys[] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_RETURN, VK_ESCAPE};

// Applies a pad button or axis event to the pad's state.
void UpdatePad(PadState* pad, const BackendEvent& ev);
// Whether the pad holds the virtual key now.
bool PadHolds(const PadState& pad, int vk);

}  // namespace user32
