// shell_window.h -- the game window as a Windows player expects it: the program's own icon, the Korean title
// from the first moment, a size that keeps its place on a scaled display, and fullscreen on Alt+Enter and F11.
// The game registers its class and creates its window through these (see hooks.h); its sources are unchanged.
#pragma once

#include <windows.h>

// RegisterClassExA. A class that asks for the system's generic application icon gets the program's own
// (IDI_QUORVANE of its module) instead, and the class's procedure gets the shell's in front of it.
ATOM ShellRegisterClassEx(const WNDCLASSEXA* wc);

// CreateWindowExA, with the title read as CP949 and given to the window at its creation, and a given size
// scaled from 96 DPI to the system's. The top-level window takes the options (shell_start.h): --window's client
// in pixels, whatever the scale, --fullscreen, and the pads (XInput) unless --no-gamepad; and the fullscreen keys.
HWND ShellCreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width,
                         int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
