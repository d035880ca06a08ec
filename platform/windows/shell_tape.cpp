// shell_tape.cpp -- the Windows shell's adapter over the tape.
#include "shell_tape.h"

#include <memory>

#include "game_area.h"
#include "shell_input.h"
#include "tape.h"
#include "utf8_wide.h"

namespace {

// Null unless a recording or replay has started, and kept after the window goes, so
// ShellTapeFailed can still ask it once the game has returned.
std::unique_ptr<core::Tape> g_tape;
bool g_windowless = false;
HWND g_window = nullptr;
bool g_sending = false;  // the tape's own messages to the game, which a replay lets through
// The windowless clock: four 16 ms ticks a pass, the most the game's loop runs in one.
DWORD g_clock = 0;
constexpr DWORD kPassMs = 64;

core::Tape* TapeIn(core::Tape::Mode mode) { return (g_tape && g_tape->mode() == mode) ? g_tape.get() : nullptr; }

// SendMessageA returns only after the window procedure has handled the message, so g_sending is
// set for the whole delivery and ShellTapeTakes can tell the tape's messages from the system's.
void Send(UINT message, WPARAM wParam) {
    if (g_window == nullptr || !IsWindow(g_window)) return;
    g_sending = true;
    SendMessageA(g_window, message, wParam, 0);
    g_sending = false;
}

// The tick's focus and clicks, as the window's messages.
void StartTick(const core::Tape& tape) {
    const core::TickInput& in = tape.Current();
    bool focused = false;
    if (tape.FocusToTell(&focused)) Send(WM_ACTIVATE, focused ? WA_ACTIVE : WA_INACTIVE);
    // Press and release go out together, so a taped click begins and ends within one tick.
    if (in.leftClick) {
        Send(WM_LBUTTONDOWN, MK_LBUTTON);
        Send(WM_LBUTTONUP, 0);
    }
    if (in.rightClick) {
        Send(WM_RBUTTONDOWN, MK_RBUTTON);
        Send(WM_RBUTTONUP, 0);
    }
}

}  // namespace

// With neither path the run is an ordinary one, and noWindow is ignored. If both paths are set,
// recording wins. On failure g_tape stays null and *status becomes 1 for a recording, 2 for a
// replay.
bool ShellTapeStart(const core::Options& options, const std::string& version, core::FailureSink failure,
                    std::string* why, std::string* note, int* status) {
    if (options.recordPath.empty() && options.replayPath.empty()) return true;
    auto tape = std::make_unique<core::Tape>(OpenUtf8Path);
    tape->TellFailureTo(failure);
    const bool record = !options.recordPath.empty();
    if (record ? !tape->StartRecording(options.recordPath, version, why)
               : !tape->StartReplay(options.replayPath, version, why, note)) {
        *status = record ? 1 : 2;
        return false;
    }
    g_tape = std::move(tape);
    g_windowless = options.noWindow;
    return true;
}

bool ShellTapeFailed() { return g_tape && g_tape->Failed(); }

bool ShellTapeWindowless() { return g_windowless; }

void ShellTapeWindow(HWND hwnd) { g_window = hwnd; }

// True keeps the message from the game. A replay holds back the system's own focus and button
// messages; those that pass are noted on the tape, except button releases.
bool ShellTapeTakes(UINT message, WPARAM wParam) {
    if (!g_tape) return false;
    const bool replay = g_tape->mode() == core::Tape::Mode::Replay;
    switch (message) {
        case WM_ACTIVATE:
            if (replay && !g_sending) return true;
            g_tape->ToldFocus(LOWORD(wParam) != WA_INACTIVE);
            return false;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
            if (replay && !g_sending) return true;
            g_tape->ToldClick(message == WM_LBUTTONDOWN);
            return false;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP: return replay && !g_sending;
        case WM_DESTROY:
            if (!replay) g_tape->Close();
            return false;
        default: return false;
    }
}

bool ShellTapeKey(int vk, SHORT* state) {
    core::Tape* tape = TapeIn(core::Tape::Mode::Replay);
    if (tape == nullptr) return false;
    // The tick's messages must reach the game before this key is answered, so that focus, clicks
    // and keys belong to the same tick.
    if (tape->KeyQuery()) {
        if (tape->Over()) {
            // Used up: the window closes as it did when the recording was made.
            tape->SayEnd();
            Send(WM_CLOSE, 0);
        } else {
            StartTick(*tape);
        }
    }
    *state = tape->KeyDown(vk) ? static_cast<SHORT>(0x8000) : 0;
    return true;
}

void ShellTapePointer(POINT* point) {
    if (!g_tape || g_window == nullptr) return;
    // Positions on the tape are relative to the game's area, so a moved window does not matter:
    // with the area's left edge at 300, a taped x of 20 becomes 320 on the screen.
    const RECT area = ShellClientOnScreen(g_window);
    const LONG w = area.right - area.left, h = area.bottom - area.top;
    if (core::Tape* replay = TapeIn(core::Tape::Mode::Replay)) {
        long cx = 0, cy = 0;
        replay->PointerQuery(w, h, &cx, &cy);
        point->x = area.left + cx;
        point->y = area.top + cy;
    } else if (core::Tape* record = TapeIn(core::Tape::Mode::Record)) {
        uint8_t buttons = 0;
        // Bit i stands for kTapeKeys[i], held on keyboard or pad: keys 0 and 2 down give 1 + 4 =
        // 5.
        for (int i = 0; i < 6; ++i) {
            if (ShellInputState().Down(core::kTapeKeys[i])) buttons |= static_cast<uint8_t>(1u << i);
        }
        record->Sampled(buttons, point->x - area.left, point->y - area.top, w, h);
    }
}

void ShellTapePass() {
    if (g_windowless) g_clock += kPassMs;
}

// Without a window, time moves only in ShellTapePass, so each reading within a pass is the same,
// however fast the machine runs.
DWORD ShellTimeGetTime() { return g_windowless ? g_clock : timeGetTime(); }

BOOL ShellShowWindow(HWND hwnd, int show) { return g_windowless ? FALSE : ShowWindow(hwnd, show); }

// TRUE reports success, though nothing is played.
BOOL ShellPlaySound(LPCSTR sound, HMODULE module, DWORD flags) {
    return g_windowless ? TRUE : PlaySoundA(sound, module, flags);
}
