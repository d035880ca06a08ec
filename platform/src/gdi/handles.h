// handles.h -- the table of live GDI objects and the handles that name them.
// A handle is a slot of the table and the slot's reuse count when the handle was given out. Leaving the table
// bumps the count, so every copy of an old handle stops naming anything, even when the slot (or the object's
// memory) goes to a new object at once. A lookup indexes the table and compares; nothing is hashed.
#pragma once

#include <cstdint>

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
    // How many counted objects are live.
    static uint32_t Counted() { return counted_; }

private:
    struct Slot {
        void* object;     // nullptr while the slot is free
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
        if (__builtin_expect(slot.reuses != (h >> kIndexBits) || slot.object == nullptr, 0)) return nullptr;
        return &slot;
    }
    static Slot* slots_;
    static uint64_t size_;  // slots in use or on the free list
    static uint32_t counted_;
};

}  // namespace gdi
