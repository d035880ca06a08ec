// transparent_copy.h -- the game's colour-keyed copies (TransparentBlt) through a mask made once per picture.
// Wine's TransparentBlt builds its mask anew on every call, which was a third of the paced title's time; the
// game's pictures never change once loaded, so their masks are kept until the picture is deleted.
#pragma once

#include <windows.h>

// TransparentBlt. An unstretched copy from inside the source DC's bitmap goes through that bitmap's kept mask
// (an AND of the mask and an OR of the picture with its key pixels black); anything else goes to the system.
BOOL ShellTransparentBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                         int srcHeight, UINT key);
// The bitmap is being deleted: its masks go with it.
void ShellTransparentForget(HGDIOBJ bitmap);
