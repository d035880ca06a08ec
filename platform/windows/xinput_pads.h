// xinput_pads.h -- game controllers in the Windows build: up to four XInput pads, read once a pass of the game
// loop and fed to the one input state (shell_input.h), which maps them as on Linux (platform/core): the d-pad and
// the left stick are the arrows, A is Up and clicks the left mouse button when let go, Start and B are Enter,
// Back is Escape, and either stick moves a pointer of the shell's own; the system's pointer never moves.
#pragma once

#include <windows.h>

#include "xinput_load.h"

// Reads pads for the game's window through `getState`; null turns the pads off (none found, or
// --no-gamepad). Starts the input state afresh, forgetting any pad read before.
void XInputPadsStart(HWND hwnd, XInputGetStateProc getState);
// The game's window the pads were started for, or null.
HWND XInputPadsWindow();
// Reads the pads at `now` on the game's clock (ms). A pad unplugged lets go of all it held. While the window
// is not the foreground window the pads hold nothing, and an A let go then clicks nothing. A's click is posted
// to the window as the left button's down and up at the pointer the game sees. Slots found empty are asked
// again once a second, one of them per reading at most, as asking an empty slot may cost a device scan.
void XInputPadsPoll(DWORD now);
