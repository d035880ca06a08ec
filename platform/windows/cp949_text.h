// cp949_text.h -- the game's Korean texts are CP949 bytes, and the ANSI calls read bytes in the system's code
// page (GDI in the system's, even where a manifest sets the process's), so outside a Korean locale they showed
// as mojibake. The Windows shell converts them itself and hands UTF-16 to the system.
#pragma once

#include <windows.h>

#include <string>

// The CP949 bytes as UTF-16. False where the system has no CP949 table (an XP without East Asian support):
// the callers then leave the text to the ANSI call, as before.
bool Cp949ToWide(LPCSTR text, int length, std::wstring* wide);

// TextOutA, with the text read as CP949; length counts bytes, as for TextOutA. Text in the device context's
// default font is drawn at that font's 96-DPI size whatever the DPI, so the picture is the same at any scale.
BOOL Cp949TextOut(HDC dc, int x, int y, LPCSTR text, int length);

// How many fonts Cp949TextOut has made: one Hangul font per cell height and weight it has drawn in, and one
// default font per size it stood in for, each kept.
size_t Cp949FontsMade();
