// pad_mapping.h -- a backend's pad events applied to the shared pad mapping (pad_keys.h).
#pragma once

#include <windows.h>

#include "backend.h"

namespace user32 {

using PadState = pad::State;

// Applies a pad button or axis event to the pad's state. True when it was A let go with its click armed.
bool UpdatePad(PadState* pad, const BackendEvent& ev);

}  // namespace user32
