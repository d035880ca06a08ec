// handles.h -- the table of live GDI objects and the handles that name them.
// A handle is a slot of the table and the slot's reuse count when the handle was given out. Leaving the table
// bumps the count, so every copy of an old handle stops naming anything, even when the slot (or the object's
// memory) goes to a new object at once. A lookup indexes the table and compares the slot's own handle with the
// one asked for; nothing is hashed.
#pragma once

#include <cstdint>

#include "surface.h"

namespace gdi {

// A handle's bits, half for the slot index and half for the reuse count: a pointer's width, or 32 where the
// build asks for the split of 32-bit pointers (its test, on a 64-bit machine). With 32 bits, at most 65,535
// objects are live at once; Windows allows a process 65,536 GDI objects.
#ifdef QV_HANDLE_BITS
constexpr int kHandleBits = QV_HANDLE_BITS;
#else
constexpr int kHandleBits = sizeof(void*) * 8;
#endif
static_assert(kHandleBits == 32 || kHandleBits == 64, "a handle is split into two halves of 16 or 32 bits");
static_assert(kHandleBits <= int(sizeof(void*) * 8), "a handle fits in a pointer");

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
        uintptr_t handle;  // the handle that names the object; 0, which no handle is, while the slot is free
        void* object;      // nullptr while the slot is free
        Pixels pixels;     // DCs: the drawing surface (SetSurface); no surface for other objects
        uint32_t reuses;   // bumped on every leave; part of the handle
        Kind kind;
        bool counted;
    };
    // Handle bits: the slot index plus one (so that no handle is null) below, the reuse count above.
    static constexpr int kIndexBits = kHandleBits / 2;
    static constexpr uintptr_t kIndexMask = (uintptr_t(1) << kIndexBits) - 1;
    // The most handles one slot gives out; then it is retired.
    static constexpr uint32_t kMaxReuses = uint32_t((uint64_t(1) << (kHandleBits - kIndexBits)) - 1);
    static uintptr_t IndexOf(uintptr_t handle) { return (handle & kIndexMask) - 1; }  // null wraps past every table
    static const Slot* SlotOf(const void* handle) {
        const uintptr_t h = reinterpret_cast<uintptr_t>(handle);
        const uintptr_t index = IndexOf(h);
        if (__builtin_expect(index >= size_, 0)) return nullptr;
        const Slot& slot = slots_[index];
        // One comparison covers the reuse count, whether the slot is in use at all, and any bits above the handle's.
        if (__builtin_expect(slot.handle != h, 0)) return nullptr;
        return &slot;
    }
    static Slot* slots_;
    static uintptr_t size_;  // slots in use or on the free list
    static uint32_t counted_;
};

}  // namespace gdi
