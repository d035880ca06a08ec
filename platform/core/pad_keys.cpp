// pad_keys.cpp -- the mapping a player needs no manual for: the d-pad and the left stick are the arrows,
// A jumps, Start and B are Enter, Back is Escape. Back rather than B ends a run, since B sits next to A; A is not
// Enter as well, since a held Enter leaves the result screen. A is Up while held and clicks when let go: a click
// that starts play then comes with Up already released, so the character does not hop in the first ticks.
#include "pad_keys.h"

namespace pad {

namespace {

// A key of the stick, pressed past `press` along the axis and released once back under `release`.
bool StickKey(bool held, int value, int press, int release) { return held ? value >= release : value >= press; }

}  // namespace

bool SetButton(State* pad, int button, bool down) {
    if (button < 0 || button >= kPadButtonCount) return false;
    const bool was = pad->button[button];
    pad->button[button] = down;
    if (button != kPadA || was == down) return false;
    if (down) {
        pad->clickArmed = true;
        return false;
    }
    const bool click = pad->clickArmed;
    pad->clickArmed = false;
    return click;
}

void SetAxis(State* pad, int axis, int value) {
    if (axis < 0 || axis >= kPadAxisCount) return;
    pad->axis[axis] = value;
    if (axis == kPadLeftX) {
        pad->stickLeft = StickKey(pad->stickLeft, -value, kStickPress, kStickRelease);
        pad->stickRight = StickKey(pad->stickRight, value, kStickPress, kStickRelease);
    } else if (axis == kPadLeftY) {
        pad->stickDown = StickKey(pad->stickDown, value, kStickPress, kStickRelease);
    }
}

bool Holds(const State& pad, int vk) {
    const bool* b = pad.button;
    switch (vk) {
        case kKeyUp: return b[kPadDpadUp] || b[kPadA];
        case kKeyDown: return b[kPadDpadDown] || pad.stickDown;
        case kKeyLeft: return b[kPadDpadLeft] || pad.stickLeft;
        case kKeyRight: return b[kPadDpadRight] || pad.stickRight;
        case kKeyEnter: return b[kPadStart] || b[kPadB];
        case kKeyEscape: return b[kPadBack];
        default: return false;
    }
}

}  // namespace pad
