// fullscreen.cpp -- the borderless fullscreen window and the toggle keys.
#include "fullscreen.h"

#include "fullscreen_keys.h"

namespace {

HWND g_window = nullptr;
bool g_fullscreen = false;
// The windowed state to go back to.
LONG_PTR g_style = 0;
LONG_PTR g_exStyle = 0;
WINDOWPLACEMENT g_placement = {sizeof(WINDOWPLACEMENT), 0, 0, {}, {}, {}};
// Which key events toggle and which the game sees (platform/core).
core::FullscreenKeys g_keys;

bool Ours(HWND hwnd) { return g_fullscreen && hwnd != nullptr && hwnd == g_window; }

RECT MonitorRect(HWND hwnd) {
    MONITORINFO info = {sizeof(MONITORINFO), {}, {}, 0};
    GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &info);
    return info.rcMonitor;
}

void FitToMonitor(HWND hwnd) {
    const RECT m = MonitorRect(hwnd);
    SetWindowPos(hwnd, HWND_TOP, m.left, m.top, m.right - m.left, m.bottom - m.top,
                 SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
}

void Enter(HWND hwnd) {
    g_style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    g_exStyle = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    GetWindowPlacement(hwnd, &g_placement);
    g_fullscreen = true;
    SetWindowLongPtrW(hwnd, GWL_STYLE, (g_style & ~WS_OVERLAPPEDWINDOW) | WS_POPUP);
    SetWindowLongPtrW(hwnd, GWL_EXSTYLE, g_exStyle & ~(WS_EX_CLIENTEDGE | WS_EX_WINDOWEDGE));
    FitToMonitor(hwnd);
}

void Leave(HWND hwnd) {
    g_fullscreen = false;
    SetWindowLongPtrW(hwnd, GWL_STYLE, g_style);
    SetWindowLongPtrW(hwnd, GWL_EXSTYLE, g_exStyle);
    SetWindowPlacement(hwnd, &g_placement);
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
}

void Toggle(HWND hwnd) {
    if (g_fullscreen)
        Leave(hwnd);
    else
        Enter(hwnd);
}

// lParam of a key message: bit 29 says Alt is down, bit 30 that the key was down already (a repeat).
bool WithAlt(LPARAM lParam) { return (lParam & (LPARAM{1} << 29)) != 0; }
bool Repeat(LPARAM lParam) { return (lParam & (LPARAM{1} << 30)) != 0; }

}  // namespace

void FullscreenAttach(HWND hwnd) { g_window = hwnd; }

bool IsFullscreen() { return g_fullscreen; }

void FullscreenEnter(HWND hwnd) {
    if (!g_fullscreen) Enter(hwnd);
}

bool FullscreenTakeKey(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd != g_window) return false;
    // Alt+Enter's character, which the default handling would answer with a beep (no menu takes it).
    if (message == WM_SYSCHAR && wParam == '\r') return true;
    const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    const bool up = message == WM_KEYUP || message == WM_SYSKEYUP;
    if (!down && !up) return false;
    const int vk = static_cast<int>(wParam);
    // A repeat of an Enter that is not the toggle's is the game's own Enter, held before Alt came.
    const core::KeyVerdict v = down ? g_keys.Down(vk, WithAlt(lParam), Repeat(lParam)) : g_keys.Up(vk);
    if (v == core::KeyVerdict::Toggle) Toggle(hwnd);
    return v != core::KeyVerdict::Pass;
}

bool FullscreenRefit(HWND hwnd) {
    if (!Ours(hwnd)) return false;
    FitToMonitor(hwnd);
    return true;
}

bool FullscreenGameSeesDown(int vk, bool keyboardDown) { return g_keys.ProgramSeesDown(vk, keyboardDown); }
