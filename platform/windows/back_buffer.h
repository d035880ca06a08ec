// back_buffer.h -- the game's back buffer, kept from one frame to the next. The game makes a compatible bitmap
// the size of its client for every frame and deletes it after the stretch; under Wine each one is a fresh
// mapping of megabytes whose pages fault in one by one, which took more of the paced loop's time than drawing.
// The bitmap is kept when the game deletes it and handed back, black again, for the next frame of that size.
#pragma once

#include <windows.h>

// CreateCompatibleBitmap: the kept bitmap when its size and format fit, cleared to black as a new one is.
HBITMAP ShellCreateCompatibleBitmap(HDC dc, int width, int height);
// DeleteObject: the bitmap last handed out above is kept instead (the one kept before is deleted); anything
// else is deleted as the system deletes it, a picture's kept masks with it (transparent_copy.h).
BOOL ShellDeleteObject(HGDIOBJ object);
