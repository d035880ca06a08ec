// key_state.h -- the key state the program sees: a key is down while the keyboard or any pad holds it, and the
// key messages follow that combined state.
#pragma once

#include <windows.h>

#include "backend.h"

namespace user32 {

// A key of the keyboard went down (a held key's repeat included) or up.
void KeyboardKey(HWND hwnd, int vk, bool down);
// Brings the key to what the keyboard and the pads hold now, posting a message when that changes.
void SyncKey(HWND hwnd, int vk);
// A pad event: plugged in, unplugged (it lets go of everything it held), a button or an axis.
void PadInput(HWND hwnd, const BackendEvent& ev);
// One step of the pads' pointer, once per pump after the pads' events, on the backend's clock.
void StepPadPointer();

}  // namespace user32
