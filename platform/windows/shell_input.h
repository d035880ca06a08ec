// shell_input.h -- the input calls of the game, as the Windows shell answers them from the one input state of
// platform/core: the keyboard's keys or the pads', and the pads' pointer while a stick drives it.
#pragma once

#include <windows.h>

#include "input_state.h"

// The keys, pads and pointer the game sees; the pads (xinput_pads.h) and the keyboard feed it.
core::InputState& ShellInputState();
// What the game takes for its client (game_area.h), on the screen, for the pads' pointer.
pad::Area ShellGameArea();

// PeekMessageA, as the game loop calls it once a pass: the pads are read first (once per millisecond of the
// clock at most), so that their keys, pointer and A's click are there for the ticks of this pass; with
// --low-power an empty queue rests the loop (shell_pace.h).
BOOL ShellPeekMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeMsg);
// GetAsyncKeyState: down while the keyboard (as fullscreen.h lets the game see it) or a pad holds the key. It
// reads; the pads are read by the pass (ShellPeekMessage), never here.
SHORT ShellGetAsyncKeyState(int vk);
// GetCursorPos: the pads' pointer while a stick drives it, else the system's.
BOOL ShellGetCursorPos(LPPOINT point);
