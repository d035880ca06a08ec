// pad_pointer.cpp -- the pad's pointer, moved by the backend's clock so scripted runs stay the same every time.
#include "pad_pointer.h"

#include "backend.h"
#include "user32_state.h"

namespace user32 {

void StepPadPointer(pad::Pointer* p, const std::map<int, pad::State>& pads) {
    // Without a pad there is nothing to move: the loop's passes pay nothing for it.
    if (pad::Resting(p, !pads.empty())) return;
    int rx = 0, ry = 0;
    backend::GetCursorScreen(&rx, &ry);
    pad::Push push;
    for (const auto& kv : pads) pad::AddPush(&push, pad::StickPush(kv.second));
    pad::Step(p, CurrentClientArea(), rx, ry, backend::Ticks(), push);
}

void CursorScreen(int* x, int* y) {
    if (!pad::Where(St().pointer, CurrentClientArea(), x, y)) backend::GetCursorScreen(x, y);
}

}  // namespace user32
