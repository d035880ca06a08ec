// handles.cpp -- the slots behind the handles and the free ones waiting for reuse.
#include "handles.h"

#include <cstdlib>
#include <new>

namespace gdi {

// Never freed: handles may still be used while other statics are torn down at exit.
Handles::Slot* Handles::slots_ = nullptr;
uintptr_t Handles::size_ = 0;
uint32_t Handles::counted_ = 0;

namespace {

// Free slot indices, the most recently left last: a slot is reused at once, as memory would be. It has room
// for every slot, so that leaving never allocates.
uint32_t* freeSlots = nullptr;
uintptr_t freeCount = 0;
uintptr_t capacity = 0;

template <typename T>
void Resize(T*& items, uintptr_t n) {
    void* p = std::realloc(items, n * sizeof(T));
    if (p == nullptr) throw std::bad_alloc();
    items = static_cast<T*>(p);
}

}  // namespace

void* Handles::Enter(void* object, Kind kind, bool counted) {
    uintptr_t index;
    if (freeCount > 0) {
        index = freeSlots[--freeCount];
    } else {
        if (size_ == kIndexMask) throw std::bad_alloc();  // every index is taken
        if (size_ == capacity) {
            const uintptr_t next = capacity == 0 ? 256 : capacity * 2;
            Resize(freeSlots, next);
            Resize(slots_, next);
            capacity = next;
        }
        index = size_++;
        slots_[index].reuses = 1;
    }
    Slot& slot = slots_[index];
    slot.handle = (uintptr_t(slot.reuses) << kIndexBits) | (index + 1);
    slot.object = object;
    slot.pixels = Pixels{nullptr, Surface::View()};
    slot.kind = kind;
    slot.counted = counted;
    if (counted) ++counted_;
    return reinterpret_cast<void*>(slot.handle);
}

void Handles::Leave(const void* handle) {
    if (SlotOf(handle) == nullptr) return;
    const uintptr_t index = IndexOf(reinterpret_cast<uintptr_t>(handle));
    Slot& slot = slots_[index];
    if (slot.counted) --counted_;
    slot.handle = 0;
    slot.object = nullptr;
    slot.pixels = Pixels{nullptr, Surface::View()};
    // A slot whose count would wrap is never reused, so that no old handle can name anything again.
    if (slot.reuses == kMaxReuses) return;
    ++slot.reuses;
    freeSlots[freeCount++] = static_cast<uint32_t>(index);
}

void Handles::SetSurface(const void* handle, Surface* surface) {
    if (SlotOf(handle) == nullptr) return;
    Pixels& p = slots_[IndexOf(reinterpret_cast<uintptr_t>(handle))].pixels;
    p.surface = surface;
    p.view = surface != nullptr ? surface->ViewOf() : Surface::View();
}

}  // namespace gdi
