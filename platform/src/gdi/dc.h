// dc.h -- what every DC carries beyond its attributes: its surface and its selections.
#pragma once

#include "objects.h"

namespace gdi {

// The DC's drawing surface (selected bitmap or window surface).
inline Surface& DcSurface(Dc* dc) { return *dc->surface; }

// Points a DC at the surface it draws on, in the DC and in its handle's slot (for Handles::PixelsOf).
inline void SetDcSurface(Dc* dc, Surface* surface) {
    dc->surface = surface;
    Handles::SetSurface(dc->handle, surface);
}

// Puts a DC's attributes and selections to those of a new DC (BLACK_PEN, WHITE_BRUSH, SYSTEM_FONT, the stock
// bitmap for memory DCs), deselecting what it held.
void ResetDc(Dc* dc, bool memory);
// Deselects everything a DC holds (before it goes away).
void ReleaseSelections(Dc* dc);

// Puts a pen, brush or font into a DC's slot for it, keeping the selection counts.
template <typename T>
void SwapSelection(T*& slot, T* next) {
    if (slot != nullptr) --slot->selections;
    slot = next;
    if (next != nullptr) ++next->selections;
}

// Puts a bitmap (or none) into a DC, keeping the one DC each bitmap sits in; stock bitmaps sit in many at once
// and track none.
inline void SwapBitmap(Dc* dc, Bitmap* next) {
    if (dc->bitmap != nullptr && !dc->bitmap->stock) dc->bitmap->selectedIn = nullptr;
    dc->bitmap = next;
    SetDcSurface(dc, next != nullptr ? &next->surface : nullptr);
    if (next != nullptr && !next->stock) next->selectedIn = dc;
}

}  // namespace gdi
