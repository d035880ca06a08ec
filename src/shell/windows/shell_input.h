// shell_input.h -- the input calls of the game, as the Windows shell answers them: the keyboard's keys or the
// pads', and the pads' pointer while a stick drives it.
#pragma once

#include <windows.h>

// GetAsyncKeyState: down while the keyboard (as fullscreen.h lets the game see it) or a pad holds the key. The
// game reads its keys once per tick, so the pads are read here, once per tick of the clock.
SHORT ShellGetAsyncKeyState(int vk);
// GetCursorPos: the pads' pointer while a stick drives it, else the system's.
BOOL ShellGetCursorPos(LPPOINT point);
