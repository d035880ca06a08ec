// objects.cpp -- the calls on any GDI object: stock objects, selection, deletion and description.
#include "bitmap.h"
#include "dc.h"
#include "stock.h"

using namespace gdi;

namespace {

// Deletes a pen, brush or font: stock ones stay, selected ones are refused.
template <typename T>
BOOL DeleteSelectable(T* object) {
    // Tested before the selection count, so a stock object reports success even while DCs hold it.
    if (object->stock) return TRUE;
    if (object->selections > 0) return FALSE;
    Destroy(object);
    return TRUE;
}

// Selects a pen, brush or font, returning the one it replaces.
template <typename T>
HGDIOBJ SelectInto(T*& slot, T* next) {
    // slot refers to the DC's own field, so the outgoing object is saved before the swap; it must
    // not be null.
    T* old = slot;
    SwapSelection(slot, next);
    return old->handle;
}

}  // namespace

// The range tests keep the array indexing behind StockBrush and StockPen in bounds: BLACK_PEN, 7,
// less WHITE_PEN, 6, picks pens[1], while an index outside the handled ones gives nullptr.
HGDIOBJ WINAPI GetStockObject(int index) {
    if (index >= WHITE_BRUSH && index <= NULL_BRUSH) return StockBrush(index)->handle;
    if (index >= WHITE_PEN && index <= NULL_PEN) return StockPen(index)->handle;
    if (index == SYSTEM_FONT || index == DEFAULT_GUI_FONT) return StockFont(index)->handle;
    return nullptr;
}

HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ handle) {
    Dc* dc = LiveDc(hdc);
    void* object;
    Kind kind;
    if (dc == nullptr || !Handles::Find(handle, &object, &kind)) return nullptr;
    switch (kind) {
        case Kind::Bitmap: {
            Bitmap* next = static_cast<Bitmap*>(object);
            if (dc->isPaintDC) return nullptr;  // bitmaps go into memory DCs only
            // Must precede the next test: a bitmap already in this DC has selectedIn set and would
            // be refused.
            if (next == dc->bitmap) return handle;
            if (!next->stock && next->selectedIn != nullptr) return nullptr;  // one DC at a time
            Bitmap* old = dc->bitmap;
            SwapBitmap(dc, next);
            return old->handle;
        }
        case Kind::Pen: return SelectInto(dc->pen, static_cast<Pen*>(object));
        case Kind::Brush: return SelectInto(dc->brush, static_cast<Brush*>(object));
        case Kind::Font: return SelectInto(dc->font, static_cast<Font*>(object));
        case Kind::Dc: break;
    }
    return nullptr;
}

// Deleting a non-stock object retires its handle, so a second call with the same handle fails at
// the lookup and returns FALSE.
BOOL WINAPI DeleteObject(HGDIOBJ handle) {
    void* object;
    Kind kind;
    if (!Handles::Find(handle, &object, &kind)) return FALSE;
    switch (kind) {
        case Kind::Bitmap: {
            Bitmap* b = static_cast<Bitmap*>(object);
            if (b->stock) return TRUE;
            if (b->selectedIn != nullptr) return FALSE;
            DestroyBitmap(b);
            return TRUE;
        }
        case Kind::Pen: return DeleteSelectable(static_cast<Pen*>(object));
        case Kind::Brush: return DeleteSelectable(static_cast<Brush*>(object));
        case Kind::Font: return DeleteSelectable(static_cast<Font*>(object));
        case Kind::Dc: break;  // DCs go through DeleteDC
    }
    return FALSE;
}

// Describes bitmaps only. A null pv asks for the size needed, whatever cb is; a buffer that is too
// short is left untouched.
int WINAPI GetObjectA(HANDLE handle, int cb, LPVOID pv) {
    Bitmap* b = LiveBitmap(handle);
    if (b == nullptr) return 0;
    const int need = static_cast<int>(sizeof(BITMAP));
    if (pv == nullptr) return need;
    if (cb < need) return 0;
    BITMAP bm{};
    bm.bmType = 0;
    bm.bmWidth = b->surface.Width();
    bm.bmHeight = b->surface.Height();
    // The row size includes padding: a mask 17 pixels wide takes 4 bytes, a colour row of that
    // width 68.
    bm.bmWidthBytes = b->surface.Stride();
    bm.bmPlanes = 1;
    bm.bmBitsPixel = b->surface.Mono() ? 1 : 32;
    bm.bmBits = nullptr;
    *static_cast<BITMAP*>(pv) = bm;
    return need;
}
