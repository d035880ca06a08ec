// gdi32.h -- the software GDI: device contexts, bitmaps, pens, stock objects, copies, pixels, shapes and text.
// One contract line per call; docs/win32-gdi.md lists the whole GDI subset. A constant not defined here is
// not supported. Coordinates are device pixels (no mapping modes); COLORREF is 0x00BBGGRR.
#pragma once

#include "types.h"

// Raster operations: only the plain copy. Every other code makes a copy call fail (FALSE).
#define SRCCOPY 0x00CC0020

#define CLR_INVALID 0xFFFFFFFF
#define GDI_ERROR 0xFFFFFFFFL

// Text alignment (SetTextAlign): one horizontal and one vertical flag.
#define TA_NOUPDATECP 0
#define TA_LEFT 0
#define TA_RIGHT 2
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24

// Background modes (SetBkMode).
#define TRANSPARENT 1
#define OPAQUE 2

// Stretch modes (SetStretchBltMode); HALFTONE is not supported.
#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3
#define STRETCH_ANDSCANS BLACKONWHITE
#define STRETCH_ORSCANS WHITEONBLACK
#define STRETCH_DELETESCANS COLORONCOLOR

// Pen styles (CreatePen).
#define PS_SOLID 0
#define PS_NULL 5

// Stock objects (GetStockObject).
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define SYSTEM_FONT 13
#define DEFAULT_GUI_FONT 17

typedef struct tagBITMAP {
    LONG bmType;  // always 0
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;  // bytes per scan line, a multiple of 2 as for every device-dependent bitmap
    WORD bmPlanes;      // 1
    WORD bmBitsPixel;   // 32 for colour bitmaps, 1 for monochrome ones
    LPVOID bmBits;      // NULL: the bits of a device-dependent bitmap are not addressable
} BITMAP, *PBITMAP, *LPBITMAP;

// ---- Device contexts ----
// A memory DC compatible with hdc or, for NULL, the screen; it starts with a 1 x 1 monochrome stock bitmap,
// BLACK_PEN, WHITE_BRUSH, SYSTEM_FONT, white background, black text, OPAQUE, TA_TOP|TA_LEFT, BLACKONWHITE.
// NULL when hdc is not a valid DC.
HDC WINAPI CreateCompatibleDC(HDC hdc);
// Deletes a memory DC; what it held is deselected and stays alive. FALSE for the paint DC or an invalid handle.
BOOL WINAPI DeleteDC(HDC hdc);

// ---- Objects ----
// A bitmap of cx x cy in hdc's format: monochrome when hdc is a memory DC holding a monochrome bitmap, 32-bit
// colour otherwise; 0 for cx or cy gives a 1 x 1 monochrome bitmap. Content is black. NULL for an invalid DC,
// a negative size or one too large to allocate.
HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy);
// A cosmetic pen: PS_SOLID of width 0 or 1, or PS_NULL. NULL for any other style or width.
HPEN WINAPI CreatePen(int style, int width, COLORREF color);
// The stock object by index (brushes 0-5, pens 6-8, SYSTEM_FONT, DEFAULT_GUI_FONT); NULL for other indices.
// Stock objects are never freed: DeleteObject on them succeeds and does nothing.
HGDIOBJ WINAPI GetStockObject(int index);
// Selects a bitmap, pen, brush or font into hdc and returns the object it replaces. NULL on failure: an invalid
// handle, a bitmap into the paint DC, or a bitmap already selected into another DC.
HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ object);
// Frees a bitmap, pen, brush or font. FALSE for an invalid handle or an object still selected into a DC.
BOOL WINAPI DeleteObject(HGDIOBJ object);
// For a bitmap: fills a BITMAP (cb at least sizeof(BITMAP)) and returns its size, or returns the size needed
// when pv is NULL. 0 for other objects, invalid handles and short buffers.
int WINAPI GetObjectA(HANDLE object, int cb, LPVOID pv);

// ---- DC attributes ----
// Each returns the previous value; CLR_INVALID (colours), 0 (modes) or GDI_ERROR (alignment) on failure.
COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color);
COLORREF WINAPI GetBkColor(HDC hdc);
COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color);
COLORREF WINAPI GetTextColor(HDC hdc);
// TRANSPARENT or OPAQUE; anything else fails.
int WINAPI SetBkMode(HDC hdc, int mode);
int WINAPI GetBkMode(HDC hdc);
// One of TA_LEFT/TA_CENTER/TA_RIGHT with one of TA_TOP/TA_BOTTOM/TA_BASELINE; any other flag fails.
UINT WINAPI SetTextAlign(HDC hdc, UINT align);
UINT WINAPI GetTextAlign(HDC hdc);
// BLACKONWHITE, WHITEONBLACK or COLORONCOLOR; anything else (HALFTONE) fails.
int WINAPI SetStretchBltMode(HDC hdc, int mode);
int WINAPI GetStretchBltMode(HDC hdc);

// ---- Copies ----
// SRCCOPY of cx x cy from (x1, y1) of hdcSrc to (x, y) of hdc, clipped at both bitmaps' edges (what lies
// outside either is left untouched). Colour to monochrome: pixels equal to the source DC's background colour
// become white, all others black; monochrome to colour: white becomes the destination's background colour and
// black its text colour. Negative extents name the rectangle to the left/above the origin. A zero extent
// copies nothing (TRUE). FALSE for any other rop or an invalid DC.
BOOL WINAPI BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop);
// SRCCOPY from the source rectangle onto the destination rectangle, scaled by the destination's stretch mode:
// each destination pixel takes the source pixel under its centre; when shrinking, BLACKONWHITE ANDs (and
// WHITEONBLACK ORs) every source pixel whose centre falls in the destination pixel, in the source format,
// before any colour/monochrome conversion (as BitBlt's). Opposite signs of the extents mirror. Clipped at both
// bitmaps' edges. A zero destination extent copies nothing (TRUE); FALSE for a zero source extent, another rop
// or an invalid DC.
BOOL WINAPI StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc,
                       int wSrc, int hSrc, DWORD rop);

// ---- Pixels and shapes ----
// The pixel's colour (monochrome bitmaps give 0 or 0xFFFFFF); CLR_INVALID outside the bitmap or for an invalid DC.
COLORREF WINAPI GetPixel(HDC hdc, int x, int y);
// Outlines (left, top)-(right - 1, bottom - 1) with the selected pen and fills the inside with the selected
// brush (NULL_BRUSH: inside untouched; PS_NULL pen: the fill covers one pixel less each way). Colours on a
// monochrome bitmap become the nearer of black and white. Swapped corners are put in order. FALSE for an
// invalid DC.
BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom);

// ---- Text ----
// Draws c bytes of CP949 text with the reference point (x, y) placed on the text cell (16 pixels high) and
// the string's advance by the DC's alignment, in its text colour, over a cell filled with the background
// colour in OPAQUE mode. Glyphs are one-bit (no anti-aliasing). FALSE for an invalid DC, c < 0, or when no
// font is available (reported once on stderr).
BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR text, int c);
// The advance width and cell height of c bytes of CP949 text. FALSE as for TextOutA.
BOOL WINAPI GetTextExtentPoint32A(HDC hdc, LPCSTR text, int c, SIZE* size);

// ---- Process resources (these belong to USER32 and KERNEL32; the GDI layer keeps the count) ----
#define GR_GDIOBJECTS 0
// The pseudo handle of the calling process, (HANDLE)-1.
HANDLE WINAPI GetCurrentProcess(void);
// GR_GDIOBJECTS of GetCurrentProcess(): the live DCs, bitmaps, pens, brushes and fonts that the program made
// (stock objects and the paint DC are not counted). 0 for another process or flag.
DWORD WINAPI GetGuiResources(HANDLE process, DWORD flags);
