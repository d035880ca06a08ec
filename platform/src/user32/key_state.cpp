// key_state.cpp -- the keyboard's keys and the pads' keys, as one key state and one stream of key messages.
#include "key_state.h"

#include "keystroke.h"
#include "user32_state.h"

namespace user32 {

namespace {

bool AnyPadHolds(int vk) {
    for (const auto& kv : St().pads)
        if (pad::Holds(kv.second, vk)) return true;
    return false;
}

// Enter and Escape change scenes: an A held across that change must not click in the next scene.
void Changed(int vk) {
    if (vk != VK_RETURN && vk != VK_ESCAPE) return;
    for (auto& kv : St().pads) kv.second.clickArmed = false;
}

}  // namespace

void KeyboardKey(HWND hwnd, int vk, bool down) {
    if (vk <= 0 || vk > 255) return;
    State& s = St();
    s.keyboardDown[vk] = down ? 1 : 0;
    const bool wasDown = s.keyDown[vk] != 0;
    if (!down) {
        // Up unless a pad still holds it. A key-up of a key never seen down (held before the window opened) is
        // posted all the same, as the system posts it.
        SyncKey(hwnd, vk);
        if (!wasDown && hwnd) PostInput(hwnd, WM_KEYUP, static_cast<WPARAM>(vk), KeystrokeLParam(vk, true, true));
        return;
    }
    // Every key-down is posted, a held key's repeats too, as the system posts them.
    s.keyDown[vk] = 1;
    if (!wasDown) Changed(vk);
    if (hwnd) PostInput(hwnd, WM_KEYDOWN, static_cast<WPARAM>(vk), KeystrokeLParam(vk, wasDown, false));
}

void SyncKey(HWND hwnd, int vk) {
    State& s = St();
    const bool down = s.keyboardDown[vk] != 0 || AnyPadHolds(vk);
    const bool wasDown = s.keyDown[vk] != 0;
    if (down == wasDown) return;
    s.keyDown[vk] = down ? 1 : 0;
    Changed(vk);
    if (hwnd)
        PostInput(hwnd, down ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(vk), KeystrokeLParam(vk, wasDown, !down));
}

}  // namespace user32
