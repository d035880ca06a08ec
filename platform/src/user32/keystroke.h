// keystroke.h -- the lParam of WM_KEYDOWN / WM_KEYUP, as a keyboard gives it.
#pragma once

#include <windows.h>

namespace user32 {

// Repeat count 1, the key's scan code (set 1) and extended-key flag, whether the key was down before, and
// the transition (set for a release).
LPARAM KeystrokeLParam(int vk, bool wasDown, bool up);

}  // namespace user32
