// pad_pointer.h -- the pad's pointer (pad_cursor.h) on the layer's window and clock.
#pragma once

#include "pad_cursor.h"

#include <map>

namespace user32 {

// One step, once per pump after the pads' events: real mouse motion takes the pointer back; otherwise the
// sticks of all pads move it for the backend's time since the previous step.
void StepPadPointer(pad::Pointer* p, const std::map<int, pad::State>& pads);
// The pointer the program sees, in screen coordinates: the pad's while it drives it, else the real one.
void CursorScreen(int* x, int* y);

}  // namespace user32
