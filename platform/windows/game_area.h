// game_area.h -- what the game takes for its client in the Windows build, as the Linux build has it: the
// picture's area (--scale, platform/core's picture_area.h) of the window's client. The game stretches its picture
// over the client rectangle and maps the mouse back from it, so the calls it makes for that see the area, and
// the rest of the client is painted as black bars.
#pragma once

#include <windows.h>

// The game's window (set when it is created); other windows get the system's answers.
void GameAreaAttach(HWND hwnd);
// The area on the window's client, in client coordinates, under the scale in effect: the player's, or the one of
// the window or of fullscreen.
RECT GameArea(HWND hwnd);

// The calls the game makes, as seen through the area.
BOOL ShellGetClientRect(HWND hwnd, LPRECT rect);
BOOL ShellScreenToClient(HWND hwnd, LPPOINT point);
HDC ShellBeginPaint(HWND hwnd, LPPAINTSTRUCT paint);
// What the game takes for its client, on the screen.
RECT ShellClientOnScreen(HWND hwnd);
