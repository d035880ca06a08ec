// pad_input.cpp -- the backend's pad events fed to the one input state (input_state.h), and the key and button
// messages that follow; the pads' pointer on the backend's window and clock.
#include "backend.h"
#include "key_state.h"
#include "user32_state.h"

static_assert(pad::kKeyUp == VK_UP && pad::kKeyDown == VK_DOWN && pad::kKeyLeft == VK_LEFT &&
                  pad::kKeyRight == VK_RIGHT && pad::kKeyEnter == VK_RETURN && pad::kKeyEscape == VK_ESCAPE,
              "the pad's keys are the system's virtual keys");

namespace user32 {

namespace {

void SyncPadKeys(HWND hwnd) {
    for (int vk : pad::kKeys) SyncKey(hwnd, vk);
}

}  // namespace

void PadInput(HWND hwnd, const BackendEvent& ev) {
    core::InputState& in = LayerState().input;
    bool click = false;
    switch (ev.type) {
        case BackendEventType::PadAdded: in.PadAdded(ev.pad.pad); return;
        case BackendEventType::PadRemoved: in.PadRemoved(ev.pad.pad); break;
        case BackendEventType::PadButtonDown:
        case BackendEventType::PadButtonUp:
            click = in.PadButton(ev.padButton.pad, ev.padButton.button, ev.type == BackendEventType::PadButtonDown);
            break;
        case BackendEventType::PadAxis: in.PadAxis(ev.padAxis.pad, ev.padAxis.axis, ev.padAxis.value); break;
        default: return;
    }
    SyncPadKeys(hwnd);
    if (click) {
        PostButton(hwnd, 0, true);
        PostButton(hwnd, 0, false);
    }
}

void StepPadPointer() {
    int rx = 0, ry = 0;
    backend::GetCursorScreen(&rx, &ry);
    LayerState().input.StepPointer(CurrentClientArea(), rx, ry, backend::Ticks());
}

void CursorScreen(int* x, int* y) {
    int rx = 0, ry = 0;
    backend::GetCursorScreen(&rx, &ry);
    LayerState().input.Pointer(CurrentClientArea(), rx, ry, x, y);
}

}  // namespace user32
