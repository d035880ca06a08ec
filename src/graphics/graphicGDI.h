// graphicGDI.h -- the GDI drawing primitives and the per-frame back buffer the scenes draw into.
#pragma once

#include <windows.h>

#include "Coord2D.h"

// Window and instance, defined by the main unit.
extern HWND m_hwnd;
extern HINSTANCE g_hInst;

// Frame globals, defined by the main unit. hdc, memDC, hBitmap, OldBitmap and ps mean something only between
// BeginFrame and EndFrame; crt keeps the client rectangle from one frame to the next.
extern HDC hdc;
extern HDC memDC;
extern HBITMAP hBitmap;
extern HBITMAP OldBitmap;
extern PAINTSTRUCT ps;
extern RECT crt;

// Copies the size-sized rectangle of hBit at srcPos to dstPos on dc, unscaled. With trans the copy leaves out
// source pixels of exactly 0xFF00FF and rop is ignored; otherwise it is a BitBlt with rop.
void DrawBitmap(HDC dc, Coord2 dstPos, Coord2 size, HBITMAP hBit, Coord2 srcPos, bool trans, DWORD rop);

// Outlines box (left, top, right, bottom in Rectangle's convention) with a one-pixel pen; the inside is untouched.
void DrawBox(HDC dc, Box2D box, COLORREF color);

// Draws str with pos as the anchor named by the keypad code _align (7 8 9 top row, 1 2 3 bottom row; every other
// code anchors the top-left corner). Alignment, transparent background and text colour stay set on dc.
void GDIDrawText(HDC dc, Coord2 pos, const char* str, COLORREF color, int _align);

// Opens a frame: reads and invalidates the client rectangle (readClientFirst: read, then invalidate, as the
// title does; otherwise invalidate the previous crt, then read, as the play scene does), begins painting and
// selects a fresh back buffer into memDC. The scene then draws the 640 x 480 logical screen into memDC.
void BeginFrame(bool readClientFirst);

// Closes the frame: stretches the logical screen over the whole client area in one copy and releases the back
// buffer, memDC and the paint DC.
void EndFrame();
