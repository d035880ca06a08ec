// pad_mapping.cpp -- the mapping a player needs no manual for: the d-pad and the left stick are the arrows,
// A jumps, Start and B are Enter, Back is Escape. Back rather than B ends a run, since B sits next to A; A is not
// Enter as well, since a held Enter leaves the result screen.
#include "pad_mapping.h"

namespace user32 {

namespace {

// A key of the stick, pressed past `press` along the axis and released once back under `release`.
bool StickKey(bool held, int value, int press, int release) { return held ? value >= release : value >= press; }

}  // namespace

void UpdatePad(PadState* pad, const BackendEvent& ev) {
    switch (ev.type) {
        case BackendEventType::PadButtonDown:
        case BackendEventType::PadButtonUp:
            if (ev.button >= 0 && ev.button < kPadButtonCount)
                pad->button[ev.button] = ev.type == BackendEventType::PadButtonDown;
            break;
        case BackendEventType::PadAxis:
            if (ev.button < 0 || ev.button >= kPadAxisCount) break;
            pad->axis[ev.button] = ev.value;
            if (ev.button == kPadLeftX) {
                pad->stickLeft = StickKey(pad->stickLeft, -ev.value, kStickPress, kStickRelease);
                pad->stickRight = StickKey(pad->stickRight, ev.value, kStickPress, kStickRelease);
            } else if (ev.button == kPadLeftY) {
                pad->stickDown = StickKey(pad->stickDown, ev.value, kStickPress, kStickRelease);
            }
            break;
        default: break;
    }
}

bool PadHolds(const PadState& pad, int vk) {
    const bool* b = pad.button;
    switch (vk) {
        case VK_UP: return b[kPadDpadUp] || b[kPadA];
        case VK_DOWN: return b[kPadDpadDown] || pad.stickDown;
        case VK_LEFT: return b[kPadDpadLeft] || pad.stickLeft;
        case VK_RIGHT: return b[kPadDpadRight] || pad.stickRight;
        case VK_RETURN: return b[kPadStart] || b[kPadB];
        case VK_ESCAPE: return b[kPadBack];
        default: return false;
    }
}

}  // namespace user32
