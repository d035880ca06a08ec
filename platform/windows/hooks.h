// hooks.h -- Windows build only, included ahead of every game source: the calls that the Windows shell does
// its own way go to it (shell_start.h, shell_window.h, cp949_text.h, game_area.h, shell_input.h,
// back_buffer.h, transparent_copy.h, shell_tape.h). The game's sources are unchanged.
#pragma once

#include <windows.h>

#include "back_buffer.h"
#include "cp949_text.h"
#include "game_area.h"
#include "shell_input.h"
#include "shell_start.h"
#include "shell_tape.h"
#include "shell_window.h"
#include "transparent_copy.h"

#define WinMain ShellGameWinMain
#define RegisterClassExA ShellRegisterClassEx
#define CreateWindowExA ShellCreateWindowEx
#define TextOutA Cp949TextOut
#define GetClientRect ShellGetClientRect
#define ScreenToClient ShellScreenToClient
#define BeginPaint ShellBeginPaint
#define CreateCompatibleBitmap ShellCreateCompatibleBitmap
#define DeleteObject ShellDeleteObject
#define TransparentBlt ShellTransparentBlt
#define PeekMessageA ShellPeekMessage
#define GetAsyncKeyState ShellGetAsyncKeyState
#define GetCursorPos ShellGetCursorPos
#define timeGetTime ShellTimeGetTime
#define ShowWindow ShellShowWindow
#define PlaySoundA ShellPlaySound
