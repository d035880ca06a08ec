// pad_mapping.cpp -- a backend's pad events applied to the shared pad mapping.
#include "pad_mapping.h"

// Applies a backend's button and axis events to a pad's state. The assertion pins the pad's key
// constants to the system's virtual keys, so one set can stand for the other.
static_assert(pad::kKeyUp == VK_UP && pad::kKeyDown == VK_DOWN && pad::kKeyLeft == VK_LEFT &&
                  pad::kKeyRight == VK_RIGHT && pad::kKeyEnter == VK_RETURN && pad::kKeyEscape == VK_ESCAPE,
              "the pad's keys are the system's virtual keys");

namespace user32 {

bool UpdatePad(PadState* pad, const BackendEvent& ev) {
    switch (ev.type) {
        case BackendEventType::PadButtonDown:
        case BackendEventType::PadButtonUp:
            return pad::SetButton(pad, ev.button, ev.type == BackendEventType::PadButtonDown);
        // An axis event also carries its index in button, and it can never complete a click.
        case BackendEventType::PadAxis: pad::SetAxis(pad, ev.button, ev.value); return false;
        default: return false;
    }
}

}  // namespace user32
