// input_state.h -- the keys and the pointer the program sees: a key is down while the keyboard or any pad holds
// it, A's release clicks the left button unless Enter or Escape changed during the hold, and the pads' sticks
// move a pointer of the program's own. Each platform's adapter feeds it what its keyboard and pads report and
// turns its answers into the system's messages and calls.
#pragma once

#include "pad_cursor.h"
#include "pad_keys.h"

#include <cstdint>
#include <map>

namespace core {

// A key's state as the program sees it, before and after a change that was fed in.
struct KeyChange {
    bool wasDown = false;
    bool down = false;
    bool Changed() const { return wasDown != down; }
};

class InputState {
public:
    // The keyboard's key went down or up (virtual keys 1 to 255; others change nothing).
    KeyChange Keyboard(int vk, bool down);
    // Brings the key to what the keyboard and the pads hold now.
    KeyChange Sync(int vk);
    bool Down(int vk) const;

    // A pad plugged in (afresh, holding nothing), or unplugged: what it held is let go and a half-made click is
    // dropped. The caller syncs the pads' keys after either.
    void PadAdded(int id);
    void PadRemoved(int id);
    // A button or an axis of a pad that is plugged in. True when A was let go with its click armed: the caller
    // syncs the keys and then clicks, so the click comes with Up released.
    bool PadButton(int id, int button, bool down);
    void PadAxis(int id, int axis, int value);
    // An A held now is no press of it: its release clicks nothing.
    void PadDisarm(int id);
    bool AnyPad() const { return !pads_.empty(); }
    bool PadPlugged(int id) const { return pads_.count(id) != 0; }

    // One step of the pads' pointer at `now` ms on the program's clock, over the area the program takes for its
    // client, with the real pointer at (realX, realY) on the screen. Without a pad it costs nothing.
    void StepPointer(const pad::Area& area, int realX, int realY, uint32_t now);
    // Whether a step has nothing to do (no pad, and the pads' pointer not shown), so the caller may skip reading
    // the real pointer for it; the pointer then forgets its previous step, as a step would.
    bool PointerAtRest() { return pad::Resting(&pointer_, AnyPad()); }
    // The pointer the program sees, on the screen: the pads' while a stick drives it, else the real one given.
    void Pointer(const pad::Area& area, int realX, int realY, int* x, int* y) const;
    // Whether the pads' pointer is the one the program sees.
    bool PointerDriven(const pad::Area& area) const;

private:
    bool PadsHold(int vk) const;
    void Seen(int vk, const KeyChange& change);

    unsigned char keyboard_[256] = {};  // the keyboard's alone
    unsigned char down_[256] = {};      // what the program sees
    std::map<int, pad::State> pads_;    // by the platform's id of each pad
    pad::Pointer pointer_;
};

}  // namespace core
