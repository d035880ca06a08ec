// pad_input.cpp -- pads plugged in and out, their buttons and sticks turned into keys and the left mouse button.
// A is Up (jump) while held, and clicks the left button when it is let go: a click that starts play then comes
// with Up already released, so the character does not hop in the first ticks of play.
#include "key_state.h"
#include "user32_state.h"

static_assert(pad::kKeyUp == VK_UP && pad::kKeyDown == VK_DOWN && pad::kKeyLeft == VK_LEFT &&
                  pad::kKeyRight == VK_RIGHT && pad::kKeyEnter == VK_RETURN && pad::kKeyEscape == VK_ESCAPE,
              "the pad's keys are the system's virtual keys");

namespace user32 {

namespace {

// Applies a button or axis event to the pad's state. True when it was A let go with its click armed.
bool UpdatePad(pad::State* pad, const BackendEvent& ev) {
    switch (ev.type) {
        case BackendEventType::PadButtonDown:
        case BackendEventType::PadButtonUp:
            return pad::SetButton(pad, ev.button, ev.type == BackendEventType::PadButtonDown);
        case BackendEventType::PadAxis: pad::SetAxis(pad, ev.button, ev.value); return false;
        default: return false;
    }
}

void SyncPadKeys(HWND hwnd) {
    for (int vk : pad::kKeys) SyncKey(hwnd, vk);
}

}  // namespace

void PadInput(HWND hwnd, const BackendEvent& ev) {
    auto& pads = St().pads;
    if (ev.type == BackendEventType::PadAdded) {
        pads[ev.pad] = pad::State();
        return;
    }
    auto it = pads.find(ev.pad);
    if (it == pads.end()) return;
    if (ev.type == BackendEventType::PadRemoved) {
        pads.erase(it);  // what it held is let go, and a half-made click is dropped
        SyncPadKeys(hwnd);
        return;
    }
    // A scene change by Enter or Escape during the hold has disarmed the click (see Changed).
    const bool click = UpdatePad(&it->second, ev);
    SyncPadKeys(hwnd);
    if (click) {
        PostButton(hwnd, 0, true);
        PostButton(hwnd, 0, false);
    }
}

}  // namespace user32
