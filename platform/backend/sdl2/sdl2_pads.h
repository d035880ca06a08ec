// sdl2_pads.h -- game controllers through SDL's controller subsystem, turned into backend pad events.
#pragma once

#include "backend.h"

#include <SDL.h>

namespace sdl2 {

// Starts the controller subsystem once it was asked for and the window has shown its first frame.
void StartPadsWhenShown();
// The backend event for a controller event; false for any other event.
bool PadEvent(const SDL_Event& e, BackendEvent* out);

}  // namespace sdl2
