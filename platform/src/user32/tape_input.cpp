// tape_input.cpp -- the Linux layer's adapter over the tape.
#include "tape_input.h"

#include "picture_point.h"
#include "run_report.h"
#include "user32_state.h"

namespace user32 {

namespace {

core::Tape* TapeIn(core::Tape::Mode mode) {
    core::Tape* t = St().tape.get();
    return (t != nullptr && t->mode() == mode) ? t : nullptr;
}

// The recording is used up: the window closes as it did when the recording was made.
void EndReplay(const core::Tape& tape) {
    tape.SayEnd();
    if (HWND hwnd = LiveWindow()) SendInternal(hwnd, WM_CLOSE, 0, 0);
}

void StartTick(const core::Tape& tape) {
    HWND hwnd = LiveWindow();
    if (hwnd == nullptr) return;
    const core::TickInput& in = tape.Current();
    State& s = St();
    if (!s.taped.focusTold || s.taped.focused != in.focused) {
        SendInternal(hwnd, WM_ACTIVATE, in.focused ? WA_ACTIVE : WA_INACTIVE, 0);
    }
    if (in.leftClick) {
        SendInternal(hwnd, WM_LBUTTONDOWN, 0x0001, 0);  // MK_LBUTTON
        SendInternal(hwnd, WM_LBUTTONUP, 0, 0);
    }
    if (in.rightClick) {
        SendInternal(hwnd, WM_RBUTTONDOWN, 0x0002, 0);  // MK_RBUTTON
        SendInternal(hwnd, WM_RBUTTONUP, 0, 0);
    }
}

}  // namespace

bool Replaying() { return TapeIn(core::Tape::Mode::Replay) != nullptr; }

SHORT ReplayedKey(int vk) {
    core::Tape& tape = *St().tape;
    if (tape.KeyQuery()) {
        if (tape.Over()) {
            EndReplay(tape);
        } else {
            StartTick(tape);
        }
    }
    if (tape.Over()) return 0;
    for (int i = 0; i < 6; ++i) {
        if (core::kTapeKeys[i] == vk) return static_cast<SHORT>((tape.Current().buttons >> i) & 1 ? 0x8000u : 0u);
    }
    return 0;
}

void TapedPointer(int* x, int* y) {
    const ClientArea c = CurrentClientArea();
    State& s = St();
    if (core::Tape* replay = TapeIn(core::Tape::Mode::Replay)) {
        replay->PointerQuery();
        const core::TickInput& in = replay->Current();
        *x = c.originX + static_cast<int>(core::ClientCoordFor(in.mouseX, core::kPictureWidth, c.width));
        *y = c.originY + static_cast<int>(core::ClientCoordFor(in.mouseY, core::kPictureHeight, c.height));
        return;
    }
    core::Tape* record = TapeIn(core::Tape::Mode::Record);
    if (record == nullptr) return;
    core::TickInput in;
    for (int i = 0; i < 6; ++i) {
        if (s.input.Down(core::kTapeKeys[i])) in.buttons |= static_cast<uint8_t>(1u << i);
    }
    in.focused = s.taped.focused;
    in.leftClick = s.taped.leftDown;
    in.rightClick = s.taped.rightDown;
    s.taped.leftDown = s.taped.rightDown = false;
    // A client of no size (minimised) leaves the game's pointer where it was.
    if (c.width > 0 && c.height > 0) {
        s.taped.mouseX = core::PictureCoord(*x - c.originX, core::kPictureWidth, c.width);
        s.taped.mouseY = core::PictureCoord(*y - c.originY, core::kPictureHeight, c.height);
    }
    in.mouseX = s.taped.mouseX;
    in.mouseY = s.taped.mouseY;
    record->Recorded(in);
}

void SeenBySendInternal(UINT msg, WPARAM wParam) {
    Taped& t = St().taped;
    switch (msg) {
        case WM_ACTIVATE:
            t.focusTold = true;
            t.focused = LOWORD(wParam) != WA_INACTIVE;
            break;
        case WM_LBUTTONDOWN: t.leftDown = true; break;
        case WM_RBUTTONDOWN: t.rightDown = true; break;
        default: break;
    }
}

bool ReplayDrops(const BackendEvent& ev) {
    if (!Replaying()) return false;
    switch (ev.type) {
        case BackendEventType::Resized: return false;
        case BackendEventType::CloseRequest:
            // The viewer stops the replay: the run it was showing is nobody's to report.
            core::ReportRuns(nullptr);
            return false;
        default: return true;
    }
}

void TapeWindowClosed() {
    if (core::Tape* record = TapeIn(core::Tape::Mode::Record)) record->Close();
}

}  // namespace user32
