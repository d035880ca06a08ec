// tape_input.cpp -- the Linux layer's adapter over the tape.
#include "tape_input.h"

#include "run_report.h"
#include "user32_state.h"

namespace user32 {

namespace {

// Gives the tape only when it runs in the asked mode, so one null test covers both having no tape
// and having one in the other mode.
core::Tape* TapeIn(core::Tape::Mode mode) {
    core::Tape* t = LayerState().tape.get();
    return (t != nullptr && t->mode() == mode) ? t : nullptr;
}

// The tick's focus and clicks, as the window's messages.
void StartTick(const core::Tape& tape) {
    HWND hwnd = LiveWindow();
    if (hwnd == nullptr) return;
    bool focused = false;
    if (tape.FocusToTell(&focused)) SendInternal(hwnd, WM_ACTIVATE, focused ? WA_ACTIVE : WA_INACTIVE, 0);
    if (tape.Current().leftClick) {
        // The press is handled completely before the release is sent, and lParam 0 puts both at
        // client position (0, 0).
        SendInternal(hwnd, WM_LBUTTONDOWN, 0x0001, 0);  // MK_LBUTTON
        SendInternal(hwnd, WM_LBUTTONUP, 0, 0);
    }
    if (tape.Current().rightClick) {
        SendInternal(hwnd, WM_RBUTTONDOWN, 0x0002, 0);  // MK_RBUTTON
        SendInternal(hwnd, WM_RBUTTONUP, 0, 0);
    }
}

}  // namespace

bool Replaying() { return TapeIn(core::Tape::Mode::Replay) != nullptr; }

// Dereferences the tape unchecked, so call it only once Replaying() has answered true.
SHORT ReplayedKey(int vk) {
    core::Tape& tape = *LayerState().tape;
    if (tape.KeyQuery()) {
        if (tape.Over()) {
            // Used up: the window closes as it did when the recording was made.
            tape.SayEnd();
            if (HWND hwnd = LiveWindow()) SendInternal(hwnd, WM_CLOSE, 0, 0);
        } else {
            StartTick(tape);
        }
    }
    return static_cast<SHORT>(tape.KeyDown(vk) ? 0x8000u : 0u);
}

void TapedPointer(int* x, int* y) {
    const ClientArea c = CurrentClientArea();
    if (core::Tape* replay = TapeIn(core::Tape::Mode::Replay)) {
        long cx = 0, cy = 0;
        // Adds the origin that ScreenToClient later subtracts: with originX 100, a cx of 30 leaves
        // as 130 and the game gets 30 again.
        replay->PointerQuery(c.width, c.height, &cx, &cy);
        *x = c.originX + static_cast<int>(cx);
        *y = c.originY + static_cast<int>(cy);
    } else if (core::Tape* record = TapeIn(core::Tape::Mode::Record)) {
        uint8_t buttons = 0;
        // Bit i stands for kTapeKeys[i], so entries 0 and 2 held give 5; reordering that table
        // would change what each recorded bit stands for.
        for (int i = 0; i < 6; ++i) {
            if (LayerState().input.Down(core::kTapeKeys[i])) buttons |= static_cast<uint8_t>(1u << i);
        }
        record->Sampled(buttons, *x - c.originX, *y - c.originY, c.width, c.height);
    }
}

void SeenBySendInternal(UINT msg, WPARAM wParam) {
    core::Tape* tape = LayerState().tape.get();
    if (tape == nullptr) return;
    // LOWORD, because the high word of WM_ACTIVATE carries the minimised state.
    if (msg == WM_ACTIVATE) tape->ToldFocus(LOWORD(wParam) != WA_INACTIVE);
    if (msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN) tape->ToldClick(msg == WM_LBUTTONDOWN);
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
