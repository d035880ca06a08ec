// input_state.cpp -- the keyboard and the pads as one key state, A's click and the pads' pointer.
#include "input_state.h"

namespace core {

namespace {

// Keeps a key inside the 256-entry arrays; 0 is refused as well, though it would fit.
bool Valid(int vk) { return vk > 0 && vk <= 255; }

}  // namespace

bool InputState::PadsHold(int vk) const {
    for (const auto& kv : pads_)
        if (pad::Holds(kv.second, vk)) return true;
    return false;
}

// Enter and Escape change scenes: an A held across that change must not click in the next scene.
void InputState::Seen(int vk, const KeyChange& change) {
    down_[vk] = change.down ? 1 : 0;
    // A repeat of Enter or Escape changes nothing and so disarms no click.
    if (!change.Changed() || (vk != pad::kKeyEnter && vk != pad::kKeyEscape)) return;
    for (auto& kv : pads_) kv.second.clickArmed = false;
}

KeyChange InputState::Keyboard(int vk, bool down) {
    if (!Valid(vk)) return {};
    keyboard_[vk] = down ? 1 : 0;
    return Sync(vk);
}

// wasDown is read before Seen overwrites down_. With Enter held by both the keyboard and a pad,
// letting go of one leaves down at 1, so Changed() is false and armed clicks survive.
KeyChange InputState::Sync(int vk) {
    if (!Valid(vk)) return {};
    KeyChange c;
    c.wasDown = down_[vk] != 0;
    c.down = keyboard_[vk] != 0 || PadsHold(vk);
    Seen(vk, c);
    return c;
}

bool InputState::Down(int vk) const { return Valid(vk) && down_[vk] != 0; }

void InputState::PadAdded(int id) { pads_[id] = pad::State(); }

// down_ still shows the pad's keys until the caller runs Sync on them.
void InputState::PadRemoved(int id) { pads_.erase(id); }

// Only the pad's own state changes here; down_ follows at the next Sync. An unknown id answers
// false and adds no entry to the map, which pads_[id] would do.
bool InputState::PadButton(int id, int button, bool down) {
    auto it = pads_.find(id);
    return it != pads_.end() && pad::SetButton(&it->second, button, down);
}

void InputState::PadAxis(int id, int axis, int value) {
    auto it = pads_.find(id);
    if (it != pads_.end()) pad::SetAxis(&it->second, axis, value);
}

void InputState::PadDisarm(int id) {
    auto it = pads_.find(id);
    if (it != pads_.end()) it->second.clickArmed = false;
}

void InputState::StepPointer(const pad::Area& area, int realX, int realY, uint32_t now) {
    if (pad::Resting(&pointer_, AnyPad())) return;
    // The sticks of all pads add up to one push, so the pointer takes a single step however many
    // pads there are.
    pad::Push push;
    for (const auto& kv : pads_) pad::AddPush(&push, pad::StickPush(kv.second));
    pad::Step(&pointer_, area, realX, realY, now, push);
}

void InputState::Pointer(const pad::Area& area, int realX, int realY, int* x, int* y) const {
    // Where fills x and y itself when the pads drive the pointer; otherwise the real position goes
    // out.
    if (pad::Where(pointer_, area, x, y)) return;
    *x = realX;
    *y = realY;
}

bool InputState::PointerDriven(const pad::Area& area) const {
    int x = 0, y = 0;
    return pad::Where(pointer_, area, &x, &y);
}

}  // namespace core
