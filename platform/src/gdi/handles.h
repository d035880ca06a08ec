// handles.h -- the table of live GDI objects and the handles that name them.
// A handle is a slot of the table and the slot's reuse count when the handle was given out. Leaving the table
// bumps the count, so every copy of an old handle stops naming anything, even when the slot (or the object's
// memory) goes to a new object at once. A lookup indexes the table and compares the slot's own handle with the
// one asked for; nothing is hashed.
#pragma once

#include <cstdint>

#include "surface.h"

namespace gdi {

enum class Kind : uint8_t { Dc, Bitmap, Pen, Brush, Font };

class Handles {
public:
    // Gives object a new handle; counted objects are what GR_GDIOBJECTS reports.
    static void* Enter(void* object, Kind kind, bool counted);
    // The handle stops naming its object; a handle that names nothing is ignored.
    static void Leave(const void* handle);
    // The object a live handle names, and its kind; false for anything else.
    static bool Find(const void* handle, void** object, Kind* kind) {
        const Slot* slot = SlotOf(handle);
        if (slot == nullptr) return false;
        *object = slot->object;
        *kind = slot->kind;
        return true;
    }
    // The object a live handle of that kind names; nullptr for anything else.
    static void* Find(const void* handle, Kind kind) {
        const Slot* slot = SlotOf(handle);
        return slot != nullptr && slot->kind == kind ? slot->object : nullptr;
    }
    // What a live DC handle draws on, kept in its slot: the pixel calls need nothing else of the DC, and reach its
    // pixels without loading the DC or the surface first.
    struct Pixels {
        Surface* surface;    // nullptr for anything but a DC with a surface
        Surface::View view;  // the surface's pixels as they were when last kept; compare the epochs
    };
    // The pixels of a live handle (no surface, and a view that never holds, for anything but a DC); nullptr for a
    // handle that names nothing.
    static const Pixels* PixelsOf(const void* handle) {
        const Slot* slot = SlotOf(handle);
        return slot != nullptr ? &slot->pixels : nullptr;
    }
    // Keeps a live DC handle's surface, and the view of its pixels as they are now, for PixelsOf (the DC code calls
    // it whenever the DC's surface changes, a pixel call when the view no longer holds); a handle that names
    // nothing is ignored.
    static void SetSurface(const void* handle, Surface* surface);
    // How many counted objects are live.
    static uint32_t Counted() { return counted_; }

private:
    struct Slot {
        uint64_t handle;  // the handle that names the object; 0, which no handle is, while the slot is free
        void* object;     // nullptr while the slot is free
        Pixels pixels;    // DCs: the drawing surface (SetSurface); no surface for other objects
        uint32_t reuses;  // bumped on every leave; part of the handle
        Kind kind;
        bool counted;
    };
    // Handle bits: the slot index plus one (so that no handle is null) below, the reuse count above.
    static constexpr int kIndexBits = 32;
    static const Slot* SlotOf(const void* handle) {
        const uint64_t h = reinterpret_cast<uintptr_t>(handle);
        const uint64_t index = (h & 0xFFFFFFFFu) - 1;  // a null handle wraps past every table
        if (__builtin_expect(index >= size_, 0)) return nullptr;
        const Slot& slot = slots_[index];
        // One comparison covers the reuse count and whether the slot is in use at all.
        if (__builtin_expect(slot.handle != h, 0)) return nullptr;
        return &slot;
    }
    static Slot* slots_;
    static uint64_t size_;  // slots in use or on the free list
    static uint32_t counted_;
};

}  // namespace gdi
