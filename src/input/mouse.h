// mouse.h -- the cursor in logical 640 x 480 pixels and the button states, with one-tick click latches.
#pragma once

#include <windows.h>

#include "Coord2D.h"

extern Coord2 mouse;
extern BOOL mouseLBpress;
extern BOOL mouseLBclick;
extern BOOL mouseLBtemp;
extern BOOL mouseRBpress;
extern BOOL mouseRBclick;
extern BOOL mouseRBtemp;
extern RECT window_current;
extern Coord2 windowsize;

void GetMouseInput();
