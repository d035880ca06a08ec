// xinput_pads.h -- game controllers in the Windows build: up to four XInput pads, read where the game reads
// its keys and mapped as on Linux (pad_keys.h): the d-pad and the left stick are the arrows, A is Up and
// clicks the left mouse button when let go, Start and B are Enter, Back is Escape, and either stick moves a
// pointer of the shell's own (pad_cursor.h); the system's pointer never moves.
#pragma once

#include <windows.h>

#include "xinput_load.h"

// Reads pads for the game's window through `getState`; null turns the pads off (none found, or
// --no-gamepad). Forgets any pad read before.
void XInputPadsStart(HWND hwnd, XInputGetStateProc getState);
// Reads the pads at `now` on the game's clock (ms). A pad unplugged lets go of all it held. While the window
// is not the foreground window the pads hold nothing, and an A let go then clicks nothing. A's click is posted
// to the window as the left button's down and up at the pointer the game sees.
void XInputPadsPoll(DWORD now);
// Whether a pad holds the virtual key.
bool XInputPadsHold(int vk);
// Enter or Escape changed as the game reads them, so the scene may change: an A held across it clicks nothing
// when let go, so that returning to the title never clicks its start button.
void XInputPadsSceneKey();
// The pad's pointer on the screen; false while the game sees the real one.
bool XInputPadsPointer(POINT* screen);
