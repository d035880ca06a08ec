// gdi_internal.h -- the software GDI's objects behind the handles, and the table that says which are alive.
// A handle is a pointer to its object; every call looks it up first, so a stale or foreign handle fails
// instead of being followed.
#pragma once

#include <windows.h>

#include "surface.h"

#include <cstddef>
#include <cstdint>

// A bitmap: its pixels and the one DC it is selected into (stock bitmaps may sit in many at once).
struct HBITMAP__ {
    gdi::Surface surface;
    HDC selectedIn = nullptr;
    bool stock = false;
};

struct HPEN__ {
    int style = PS_SOLID;
    COLORREF color = 0;
    int selections = 0;  // DCs that hold it
    bool stock = false;
};

struct HBRUSH__ {
    bool hollow = false;
    COLORREF color = 0;
    int selections = 0;
    bool stock = false;
};

// Every font is the one system face; a font object only carries identity and selection.
struct HFONT__ {
    int selections = 0;
    bool stock = false;
};

struct HDC__ {
    bool isPaintDC = false;          // the window's DC between BeginPaint and EndPaint
    HBITMAP bitmap = nullptr;        // memory DCs: the selected bitmap
    gdi::Surface* target = nullptr;  // the paint DC: the window surface
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    HFONT font = nullptr;
    COLORREF bkColor = 0xFFFFFF;
    COLORREF textColor = 0x000000;
    int bkMode = OPAQUE;
    UINT textAlign = TA_TOP | TA_LEFT;
    int stretchMode = BLACKONWHITE;
};

namespace gdi {

enum class Kind { Dc, Bitmap, Pen, Brush, Font };

// Entering an object makes its handle valid; counted objects are what GR_GDIOBJECTS reports.
void Enter(const void* object, Kind kind, bool counted);
void Leave(const void* object);
// How many counted objects are live.
DWORD CountedObjects();

// Live objects met lately, one per slot by address. A slot only ever names an object that is live (Leave
// empties it), so a hit is as sure as the table and costs a compare; a miss asks the table.
struct LiveSlot {
    const void* object;
    Kind kind;
};
constexpr size_t kLiveSlots = 64;
extern LiveSlot liveSlots[kLiveSlots];
inline LiveSlot& SlotFor(const void* object) {
    return liveSlots[(reinterpret_cast<uintptr_t>(object) >> 4) % kLiveSlots];
}
bool KindOfInTable(const void* object, Kind* kind);

// The kind of a live object; false for anything else.
inline bool KindOf(const void* object, Kind* kind) {
    const LiveSlot& slot = SlotFor(object);
    if (__builtin_expect(object != nullptr && slot.object == object, 1)) {
        *kind = slot.kind;
        return true;
    }
    return KindOfInTable(object, kind);
}
inline bool IsLive(const void* object, Kind kind) {
    Kind k;
    return KindOf(object, &k) && k == kind;
}

// Validated views of handles: nullptr unless the handle is a live object of that kind.
inline HDC LiveDc(HDC dc) { return IsLive(dc, Kind::Dc) ? dc : nullptr; }
inline HBITMAP LiveBitmap(HGDIOBJ object) {
    return IsLive(object, Kind::Bitmap) ? static_cast<HBITMAP>(object) : nullptr;
}

// The DC's drawing surface (selected bitmap or window surface).
inline Surface& DcSurface(HDC dc) { return dc->isPaintDC ? *dc->target : dc->bitmap->surface; }

// Puts a DC's attributes and selections to those of a new DC (BLACK_PEN, WHITE_BRUSH, SYSTEM_FONT, the stock
// bitmap for memory DCs), deselecting what it held.
void ResetDc(HDC dc, bool memory);
// Deselects everything a DC holds (before it goes away).
void ReleaseSelections(HDC dc);

HBITMAP StockBitmap();
HPEN StockPen(int index);
HBRUSH StockBrush(int index);
HFONT StockFont(int index);

}  // namespace gdi
