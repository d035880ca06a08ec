// fullscreen_keys.cpp -- the toggle keys' rule.
#include "fullscreen_keys.h"

namespace core {

KeyVerdict FullscreenKeys::Down(int vk, bool altDown, bool programHoldsEnter) {
    // held points at the flag of the toggle this key belongs to, or stays null for a key of the
    // program's. Once altEnterHeld_ is set, Enter's repeats stay the toggle's even after Alt is
    // let go.
    bool* held = nullptr;
    if (vk == kF11) {
        held = &f11Held_;
    } else if (vk == kEnter && (altEnterHeld_ || (altDown && !programHoldsEnter))) {
        held = &altEnterHeld_;
    }
    if (held == nullptr) return KeyVerdict::Pass;
    // A held F11 sends Down, Down, Up and gets Toggle, Keep, Keep.
    const bool first = !*held;
    *held = true;
    return first ? KeyVerdict::Toggle : KeyVerdict::Keep;
}

KeyVerdict FullscreenKeys::Up(int vk) {
    if (vk == kF11) {
        f11Held_ = false;
        return KeyVerdict::Keep;  // F11 is the toggle's alone, down and up
    }
    // Without a hold, Enter's release passes, because its press went to the program too.
    if (vk == kEnter && altEnterHeld_) {
        altEnterHeld_ = false;
        return KeyVerdict::Keep;
    }
    return KeyVerdict::Pass;
}

bool FullscreenKeys::ProgramSeesDown(int vk, bool keyboardDown) {
    if (vk == kF11) return false;
    if (vk == kEnter && altEnterHeld_) {
        if (!keyboardDown) altEnterHeld_ = false;
        return false;
    }
    return keyboardDown;
}

}  // namespace core
