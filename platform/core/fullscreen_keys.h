// fullscreen_keys.h -- Alt+Enter and F11 toggle fullscreen, as players of a desktop game expect. The keys of a
// toggle are kept from the program, so it never sees an Enter it did not mean; a held key's repeats toggle
// nothing. Both platforms feed their key events through this one rule.
#pragma once

namespace core {

// What becomes of a key event.
enum class KeyVerdict {
    Pass,    // the program's: it sees the key
    Keep,    // the toggle's: kept from the program
    Toggle,  // kept, and fullscreen toggles now
};

class FullscreenKeys {
public:
    static constexpr int kF11 = 0x7A;
    static constexpr int kEnter = 0x0D;

    // A key went down, or repeats. `altDown`: Alt is held. `programHoldsEnter`: Enter is already down as the
    // program sees it (an Enter held before Alt stays the program's).
    KeyVerdict Down(int vk, bool altDown, bool programHoldsEnter);
    // A key went up.
    KeyVerdict Up(int vk);
    // Whether the program reads the key as down, given the keyboard's state: F11 never, and Enter not while
    // the Enter of a toggle is held. Enter found up here (let go while another window had the keyboard) ends
    // that hold.
    bool ProgramSeesDown(int vk, bool keyboardDown);

private:
    bool f11Held_ = false;
    bool altEnterHeld_ = false;
};

}  // namespace core
