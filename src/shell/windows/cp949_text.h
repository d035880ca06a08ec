// cp949_text.h -- Windows build only, included ahead of every game source. The game's Korean texts are CP949
// bytes, and the ANSI calls read bytes in the system's code page (GDI in the system's, even where a manifest
// sets the process's), so outside a Korean locale they showed as mojibake. The two calls that take those texts
// go through functions that convert from CP949 themselves and hand UTF-16 to the system.
#pragma once

#include <windows.h>

// CreateWindowExA, with the title read as CP949.
HWND Cp949CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width,
                         int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
// TextOutA, with the text read as CP949; length counts bytes, as for TextOutA.
BOOL Cp949TextOut(HDC dc, int x, int y, LPCSTR text, int length);

#define CreateWindowExA Cp949CreateWindowEx
#define TextOutA Cp949TextOut
