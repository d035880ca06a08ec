// key_state.cpp -- the key messages that follow the one key state of the keyboard and the pads (input_state.h).
#include "key_state.h"

#include "keystroke.h"
#include "user32_state.h"

namespace user32 {

void KeyboardKey(HWND hwnd, int vk, bool down) {
    const core::KeyChange c = LayerState().input.Keyboard(vk, down);
    if (hwnd == nullptr || vk <= 0 || vk > 255) return;
    // Every key-down is posted, a held key's repeats too, as the system posts them; so is a key-up of a key never
    // seen down (held before the window opened). A pad that still holds the key keeps it down.
    if (down) {
        PostInput(hwnd, WM_KEYDOWN, static_cast<WPARAM>(vk), KeystrokeLParam(vk, c.wasDown, false));
    } else if (!c.down) {
        PostInput(hwnd, WM_KEYUP, static_cast<WPARAM>(vk), KeystrokeLParam(vk, true, true));
    }
}

void SyncKey(HWND hwnd, int vk) {
    const core::KeyChange c = LayerState().input.Sync(vk);
    if (hwnd && c.Changed())
        PostInput(hwnd, c.down ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(vk),
                  KeystrokeLParam(vk, c.wasDown, !c.down));
}

}  // namespace user32
