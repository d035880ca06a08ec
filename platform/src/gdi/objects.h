// objects.h -- the software GDI's objects behind the handles, and the typed views of the handle table: a handle
// is looked up before anything else, so a stale or foreign handle fails instead of being followed.
#pragma once

#include <windows.h>

#include "handles.h"
#include "surface.h"

namespace gdi {

struct Dc;

// A bitmap: its pixels and the one DC it is selected into (stock bitmaps may sit in many at once).
struct Bitmap {
    static constexpr Kind kKind = Kind::Bitmap;
    HBITMAP handle = nullptr;
    Surface surface;
    Dc* selectedIn = nullptr;
    bool stock = false;
};

struct Pen {
    static constexpr Kind kKind = Kind::Pen;
    HPEN handle = nullptr;
    int style = PS_SOLID;
    COLORREF color = 0;
    int selections = 0;  // DCs that hold it
    bool stock = false;
};

struct Brush {
    static constexpr Kind kKind = Kind::Brush;
    HBRUSH handle = nullptr;
    bool hollow = false;
    COLORREF color = 0;
    int selections = 0;
    bool stock = false;
};

// Every font is the one system face; a font object only carries identity and selection.
struct Font {
    static constexpr Kind kKind = Kind::Font;
    HFONT handle = nullptr;
    int selections = 0;
    bool stock = false;
};

struct Dc {
    static constexpr Kind kKind = Kind::Dc;
    HDC handle = nullptr;
    bool isPaintDC = false;      // the window's DC between BeginPaint and EndPaint
    Bitmap* bitmap = nullptr;    // memory DCs: the selected bitmap
    Surface* surface = nullptr;  // where it draws: the selected bitmap's pixels, or the window's (SetDcSurface)
    Pen* pen = nullptr;
    Brush* brush = nullptr;
    Font* font = nullptr;
    COLORREF bkColor = 0xFFFFFF;
    COLORREF textColor = 0x000000;
    int bkMode = OPAQUE;
    UINT textAlign = TA_TOP | TA_LEFT;
    int stretchMode = BLACKONWHITE;
};

// Gives an object its handle; counted objects are what GR_GDIOBJECTS reports.
template <typename T>
void Enter(T* object, bool counted) {
    object->handle = static_cast<decltype(T::handle)>(Handles::Enter(object, T::kKind, counted));
}

// Takes an object's handle away; it names nothing from now on.
template <typename T>
void Leave(T* object) {
    Handles::Leave(object->handle);
    object->handle = nullptr;
}

// A new object of the heap with its handle.
template <typename T>
T* Make(bool counted) {
    T* object = new T;
    Enter(object, counted);
    return object;
}

// Ends an object that Make made (not a bitmap: see DestroyBitmap).
template <typename T>
void Destroy(T* object) {
    Leave(object);
    delete object;
}

// The live object of that kind a handle names; nullptr for anything else.
template <typename T>
T* Live(const void* handle) {
    return static_cast<T*>(Handles::Find(handle, T::kKind));
}
inline Dc* LiveDc(HDC dc) { return Live<Dc>(dc); }
inline Bitmap* LiveBitmap(HGDIOBJ object) { return Live<Bitmap>(object); }

}  // namespace gdi
