// messages.cpp -- the polled message queue: backend events become posted or sent messages.
#include "backend.h"
#include "key_state.h"
#include "keystroke.h"
#include "tape_input.h"
#include "user32_state.h"

using namespace user32;

namespace {

LPARAM CursorClientLParam() {
    int sx = 0, sy = 0;
    CursorScreen(&sx, &sy);
    const ClientArea c = CurrentClientArea();
    return MAKELPARAM(sx - c.originX, sy - c.originY);
}

// The wParam of a button message: the buttons and modifier keys down once the button has changed.
WPARAM MouseKeys() {
    const core::InputState& in = LayerState().input;
    return (in.Down(VK_LBUTTON) ? MK_LBUTTON : 0) | (in.Down(VK_RBUTTON) ? MK_RBUTTON : 0) |
           (in.Down(VK_SHIFT) ? MK_SHIFT : 0) | (in.Down(VK_CONTROL) ? MK_CONTROL : 0);
}

// WM_ACTIVATE's high word is the minimised state of the window at that moment, as the backend reports it.
WPARAM Activation(const BackendEvent& ev, WORD state) { return MAKEWPARAM(state, ev.focus.minimised ? 1 : 0); }

// The toggle's keys are kept from the program (fullscreen_keys.h).
bool TakeFullscreenToggle(int vk) {
    State& s = LayerState();
    const core::KeyVerdict v = s.toggleKeys.Down(vk, s.input.Down(VK_MENU), s.input.Down(VK_RETURN));
    if (v == core::KeyVerdict::Toggle) SetFullscreen(!backend::IsFullscreen());
    return v != core::KeyVerdict::Pass;
}

bool TakeFullscreenToggleRelease(int vk) { return LayerState().toggleKeys.Up(vk) != core::KeyVerdict::Pass; }

// Turns everything the backend gathered into messages. Input messages are posted; activation and sizing
// are sent at once, as the system does while a thread retrieves its messages.
void PumpBackend() {
    backend::Pump();
    BackendEvent ev{};
    while (backend::PollEvent(&ev)) {
        HWND hwnd = LiveWindow();
        if (ReplayDrops(ev)) {
            // The fullscreen keys still work in a replay; they never reach the game.
            if (ev.type == BackendEventType::KeyDown) TakeFullscreenToggle(ev.key.vk);
            if (ev.type == BackendEventType::KeyUp) TakeFullscreenToggleRelease(ev.key.vk);
            continue;
        }
        switch (ev.type) {
            case BackendEventType::KeyDown:
                if (TakeFullscreenToggle(ev.key.vk)) break;
                KeyboardKey(hwnd, ev.key.vk, true);
                break;
            case BackendEventType::KeyUp:
                if (TakeFullscreenToggleRelease(ev.key.vk)) break;
                KeyboardKey(hwnd, ev.key.vk, false);
                break;
            case BackendEventType::ButtonDown:
            case BackendEventType::ButtonUp:
                PostButton(hwnd, ev.button.button, ev.type == BackendEventType::ButtonDown);
                break;
            case BackendEventType::PadAdded:
            case BackendEventType::PadRemoved:
            case BackendEventType::PadButtonDown:
            case BackendEventType::PadButtonUp:
            case BackendEventType::PadAxis: PadInput(hwnd, ev); break;
            case BackendEventType::FocusGained:
                if (hwnd) SendInternal(hwnd, WM_ACTIVATE, Activation(ev, WA_ACTIVE), 0);
                break;
            case BackendEventType::FocusLost:
                if (hwnd) SendInternal(hwnd, WM_ACTIVATE, Activation(ev, WA_INACTIVE), 0);
                break;
            case BackendEventType::Resized:
                if (hwnd) {
                    const bool minimised = ev.resize.width == 0 && ev.resize.height == 0;
                    const ClientArea c = CurrentClientArea();
                    SendInternal(hwnd, WM_SIZE, minimised ? SIZE_MINIMIZED : SIZE_RESTORED,
                                 MAKELPARAM(c.width, c.height));
                }
                break;
            case BackendEventType::CloseRequest:
                if (hwnd) PostInput(hwnd, WM_CLOSE, 0, 0);
                break;
        }
    }
    StepPadPointer();
}

bool Matches(const MSG& m, HWND hwnd, UINT lo, UINT hi) {
    if (hwnd != nullptr && m.hwnd != hwnd) return false;
    if (lo == 0 && hi == 0) return true;
    return m.message >= lo && m.message <= hi;
}

// Finds the next message. A posted quit comes first, whatever the filter: the system retrieves it after
// posted messages and before input, and everything queued here is input (keys, buttons, the close box).
bool Take(LPMSG msg, HWND hwnd, UINT lo, UINT hi, bool remove) {
    if (LayerState().quitPosted) {
        MSG m{};
        m.message = WM_QUIT;
        m.wParam = static_cast<WPARAM>(LayerState().quitCode);
        m.time = backend::Ticks();
        *msg = m;
        if (remove) LayerState().quitPosted = false;
        return true;
    }
    auto& q = LayerState().queue;
    for (auto it = q.begin(); it != q.end(); ++it) {
        if (!Matches(*it, hwnd, lo, hi)) continue;
        *msg = *it;
        if (remove) q.erase(it);
        return true;
    }
    return false;
}

}  // namespace

void user32::PostInput(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    MSG m{};
    m.hwnd = hwnd;
    m.message = msg;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = backend::Ticks();
    LayerState().queue.push_back(m);
}

void user32::PostButton(HWND hwnd, int button, bool down) {
    LayerState().input.Keyboard(button == 0 ? VK_LBUTTON : VK_RBUTTON, down);
    if (hwnd == nullptr) return;
    const UINT msg = button == 0 ? (down ? WM_LBUTTONDOWN : WM_LBUTTONUP) : (down ? WM_RBUTTONDOWN : WM_RBUTTONUP);
    PostInput(hwnd, msg, MouseKeys(), CursorClientLParam());
}

void WINAPI PostQuitMessage(int exitCode) {
    LayerState().quitPosted = true;
    LayerState().quitCode = exitCode;
}

BOOL WINAPI PeekMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeMsg) {
    if (msg == nullptr) return FALSE;
    PumpBackend();
    if (Take(msg, hwnd, filterMin, filterMax, (removeMsg & PM_REMOVE) != 0)) return TRUE;
    // --low-power: with nothing waiting, the loop rests until the display can show its next frame or input
    // comes, so each pass draws a frame that is shown. Input that ends the rest is handed over by the next look:
    // the ticks that fell due before it run first, with the input they would have seen without the rest.
    if (LayerState().options.lowPower) backend::Rest();
    return FALSE;
}

BOOL WINAPI GetMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    if (msg == nullptr) return -1;
    if (hwnd != nullptr && (FindWindowRecord(hwnd) == nullptr || FindWindowRecord(hwnd)->destroyed)) return -1;
    for (;;) {
        PumpBackend();
        if (Take(msg, hwnd, filterMin, filterMax, true)) return msg->message == WM_QUIT ? 0 : 1;
        backend::WaitEvent();
    }
}

BOOL WINAPI TranslateMessage(const MSG* msg) { return FALSE; }

LRESULT WINAPI DispatchMessageA(const MSG* msg) {
    if (msg == nullptr || msg->hwnd == nullptr) return 0;
    return SendInternal(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

SHORT WINAPI GetAsyncKeyState(int vKey) {
    if (Replaying()) return ReplayedKey(vKey);
    return static_cast<SHORT>(LayerState().input.Down(vKey) ? 0x8000u : 0u);
}
