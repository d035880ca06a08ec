// objects.cpp -- the table of live GDI objects, stock objects, selection, deletion and the object count.
#include "gdi_internal.h"

#include "bitmap.h"

#include <unordered_map>

namespace gdi {

namespace {

struct Entry {
    Kind kind;
    bool counted;
};

struct Table {
    std::unordered_map<const void*, Entry> live;
    DWORD counted = 0;
};

// Never destroyed: handles may still be used while other statics are torn down at exit.
Table& T() {
    static Table* table = new Table;
    return *table;
}

struct Stock {
    HBITMAP__ bitmap;
    HBRUSH__ brushes[6];  // WHITE, LTGRAY, GRAY, DKGRAY, BLACK, NULL
    HPEN__ pens[3];       // WHITE, BLACK, NULL
    HFONT__ systemFont;
    HFONT__ guiFont;

    Stock() {
        bitmap.stock = true;
        SurfaceAllocate(&bitmap.surface, 1, 1, true);
        static const COLORREF kBrushColours[5] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x404040, 0x000000};
        for (int i = 0; i < 6; ++i) {
            brushes[i].stock = true;
            brushes[i].hollow = (i == NULL_BRUSH);
            brushes[i].color = (i < 5) ? kBrushColours[i] : 0;
        }
        for (HPEN__& p : pens) p.stock = true;
        pens[0].color = 0xFFFFFF;
        pens[1].color = 0x000000;
        pens[2].style = PS_NULL;
        systemFont.stock = true;
        guiFont.stock = true;
        Enter(&bitmap, Kind::Bitmap, false);
        for (HBRUSH__& b : brushes) Enter(&b, Kind::Brush, false);
        for (HPEN__& p : pens) Enter(&p, Kind::Pen, false);
        Enter(&systemFont, Kind::Font, false);
        Enter(&guiFont, Kind::Font, false);
    }
};

Stock& S() {
    static Stock* stock = new Stock;
    return *stock;
}

template <typename T>
void Swap(T*& slot, T* next) {
    if (slot != nullptr) --slot->selections;
    slot = next;
    if (next != nullptr) ++next->selections;
}

}  // namespace

LiveSlot liveSlots[kLiveSlots];

void Enter(const void* object, Kind kind, bool counted) {
    T().live[object] = Entry{kind, counted};
    if (counted) ++T().counted;
    SlotFor(object) = LiveSlot{object, kind};
}

DWORD CountedObjects() { return T().counted; }

void Leave(const void* object) {
    LiveSlot& slot = SlotFor(object);
    if (slot.object == object) slot.object = nullptr;
    auto it = T().live.find(object);
    if (it == T().live.end()) return;
    if (it->second.counted) --T().counted;
    T().live.erase(it);
}

bool KindOfInTable(const void* object, Kind* kind) {
    if (object == nullptr) return false;
    S();  // stock objects are valid handles from the start
    auto it = T().live.find(object);
    if (it == T().live.end()) return false;
    *kind = it->second.kind;
    SlotFor(object) = LiveSlot{object, *kind};
    return true;
}

HBITMAP StockBitmap() { return &S().bitmap; }
HPEN StockPen(int index) { return &S().pens[index - WHITE_PEN]; }
HBRUSH StockBrush(int index) { return &S().brushes[index]; }
HFONT StockFont(int index) { return index == DEFAULT_GUI_FONT ? &S().guiFont : &S().systemFont; }

void ReleaseSelections(HDC dc) {
    if (dc->bitmap != nullptr && !dc->bitmap->stock) dc->bitmap->selectedIn = nullptr;
    dc->bitmap = nullptr;
    Swap(dc->pen, static_cast<HPEN>(nullptr));
    Swap(dc->brush, static_cast<HBRUSH>(nullptr));
    Swap(dc->font, static_cast<HFONT>(nullptr));
}

void ResetDc(HDC dc, bool memory) {
    ReleaseSelections(dc);
    if (memory) dc->bitmap = StockBitmap();
    Swap(dc->pen, StockPen(BLACK_PEN));
    Swap(dc->brush, StockBrush(WHITE_BRUSH));
    Swap(dc->font, StockFont(SYSTEM_FONT));
    dc->bkColor = 0xFFFFFF;
    dc->textColor = 0x000000;
    dc->bkMode = OPAQUE;
    dc->textAlign = TA_TOP | TA_LEFT;
    dc->stretchMode = BLACKONWHITE;
}

}  // namespace gdi

using namespace gdi;

HGDIOBJ WINAPI GetStockObject(int index) {
    if (index >= WHITE_BRUSH && index <= NULL_BRUSH) return StockBrush(index);
    if (index >= WHITE_PEN && index <= NULL_PEN) return StockPen(index);
    if (index == SYSTEM_FONT || index == DEFAULT_GUI_FONT) return StockFont(index);
    return nullptr;
}

HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ object) {
    HDC dc = LiveDc(hdc);
    Kind kind;
    if (dc == nullptr || !KindOf(object, &kind)) return nullptr;
    switch (kind) {
        case Kind::Bitmap: {
            HBITMAP next = static_cast<HBITMAP>(object);
            if (dc->isPaintDC) return nullptr;  // bitmaps go into memory DCs only
            if (next == dc->bitmap) return next;
            if (!next->stock && next->selectedIn != nullptr) return nullptr;  // one DC at a time
            HBITMAP old = dc->bitmap;
            if (!old->stock) old->selectedIn = nullptr;
            dc->bitmap = next;
            if (!next->stock) next->selectedIn = dc;
            return old;
        }
        case Kind::Pen: {
            HPEN old = dc->pen;
            Swap(dc->pen, static_cast<HPEN>(object));
            return old;
        }
        case Kind::Brush: {
            HBRUSH old = dc->brush;
            Swap(dc->brush, static_cast<HBRUSH>(object));
            return old;
        }
        case Kind::Font: {
            HFONT old = dc->font;
            Swap(dc->font, static_cast<HFONT>(object));
            return old;
        }
        case Kind::Dc: break;
    }
    return nullptr;
}

BOOL WINAPI DeleteObject(HGDIOBJ object) {
    Kind kind;
    if (!KindOf(object, &kind)) return FALSE;
    switch (kind) {
        case Kind::Bitmap: {
            HBITMAP b = static_cast<HBITMAP>(object);
            if (b->stock) return TRUE;
            if (b->selectedIn != nullptr) return FALSE;
            Leave(b);
            RetireBitmap(b);
            return TRUE;
        }
        case Kind::Pen: {
            HPEN p = static_cast<HPEN>(object);
            if (p->stock) return TRUE;
            if (p->selections > 0) return FALSE;
            Leave(p);
            delete p;
            return TRUE;
        }
        case Kind::Brush: {
            HBRUSH b = static_cast<HBRUSH>(object);
            if (b->stock) return TRUE;
            if (b->selections > 0) return FALSE;
            Leave(b);
            delete b;
            return TRUE;
        }
        case Kind::Font: {
            HFONT f = static_cast<HFONT>(object);
            if (f->stock) return TRUE;
            if (f->selections > 0) return FALSE;
            Leave(f);
            delete f;
            return TRUE;
        }
        case Kind::Dc: break;  // DCs go through DeleteDC
    }
    return FALSE;
}

int WINAPI GetObjectA(HANDLE object, int cb, LPVOID pv) {
    HBITMAP b = LiveBitmap(object);
    if (b == nullptr) return 0;
    const int need = static_cast<int>(sizeof(BITMAP));
    if (pv == nullptr) return need;
    if (cb < need) return 0;
    BITMAP bm{};
    bm.bmType = 0;
    bm.bmWidth = b->surface.width;
    bm.bmHeight = b->surface.height;
    bm.bmWidthBytes = b->surface.stride;
    bm.bmPlanes = 1;
    bm.bmBitsPixel = b->surface.mono ? 1 : 32;
    bm.bmBits = nullptr;
    *static_cast<BITMAP*>(pv) = bm;
    return need;
}
