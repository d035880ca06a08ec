// xinput_load.h -- XInput, found at run time: the executable imports no XInput DLL, so it starts on a system
// without one, and a player without a pad loses nothing.
#pragma once

#include <windows.h>
#include <xinput.h>

using XInputGetStateProc = DWORD(WINAPI*)(DWORD userIndex, XINPUT_STATE* state);
using LoadLibraryProc = HMODULE(WINAPI*)(LPCWSTR name);

// XInputGetState of the first DLL that loads: xinput1_4.dll (Windows 8 and later), then xinput9_1_0.dll
// (Vista and 7); null when neither has it. The DLL stays loaded. `load` stands in for LoadLibraryW in tests.
XInputGetStateProc LoadXInputGetState(LoadLibraryProc load = LoadLibraryW);
