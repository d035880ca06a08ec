// key_state.cpp -- the keyboard's keys and the pads' keys, as one key state and one stream of key messages.
#include "key_state.h"

#include "keystroke.h"
#include "user32_state.h"

namespace user32 {

namespace {

bool AnyPadHolds(int vk) {
    for (const auto& kv : St().pads)
        if (PadHolds(kv.second, vk)) return true;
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
    if (down) {
        s.keyDown[vk] = 1;
        if (!wasDown) Changed(vk);
        if (hwnd) PostInput(hwnd, WM_KEYDOWN, static_cast<WPARAM>(vk), KeystrokeLParam(vk, wasDown, false));
        return;
    }
    if (AnyPadHolds(vk)) return;  // still down: a pad holds it
    s.keyDown[vk] = 0;
    if (wasDown) Changed(vk);
    if (hwnd) PostInput(hwnd, WM_KEYUP, static_cast<WPARAM>(vk), KeystrokeLParam(vk, true, true));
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
