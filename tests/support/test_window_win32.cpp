// test_window_win32.cpp -- the test window as a real window of the system, driven by the system's own calls:
// ShowWindow and SetWindowPos for the window manager's part, SendInput for the keyboard.
#include "test_window.h"

#include <cstdint>

namespace testwin {

namespace {

const char kClass[] = "QvTestWindow";
const DWORD kStyle = WS_OVERLAPPEDWINDOW;
HWND g_window = nullptr;
// Another application's window: a minimised window gives the activation to the next one, as on a desktop.
HWND g_other = nullptr;

void ShowOther() {
    if (g_other == nullptr) {
        WNDCLASSEXA wc = {};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "QvOtherWindow";
        RegisterClassExA(&wc);
        g_other = CreateWindowExA(0, wc.lpszClassName, "other", WS_OVERLAPPEDWINDOW, 300, 300, 200, 100, nullptr,
                                  nullptr, wc.hInstance, nullptr);
    }
    SetWindowPos(g_other, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

SIZE OuterSize(int clientWidth, int clientHeight) {
    RECT r = {0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&r, kStyle, FALSE, 0);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

void Key(int vk, bool up) {
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = static_cast<WORD>(vk);
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyA(static_cast<UINT>(vk), MAPVK_VK_TO_VSC));
    // The arrow keys of a keyboard's own cluster are extended keys.
    const bool extended = vk >= VK_PRIOR && vk <= VK_DOWN;
    in.ki.dwFlags = (extended ? KEYEVENTF_EXTENDEDKEY : 0) | (up ? KEYEVENTF_KEYUP : 0);
    SendInput(1, &in, sizeof(in));
}

// The position goes with the button in one input event, in the absolute units of the primary screen
// (0 to 65535 across it), so that no pointer motion of the display can come between the two.
void Button(int button, bool up, int clientX, int clientY) {
    POINT p = {clientX, clientY};
    ClientToScreen(g_window, &p);
    const LONG w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dx = static_cast<LONG>((int64_t(p.x) * 65536 + w - 1) / w);
    in.mi.dy = static_cast<LONG>((int64_t(p.y) * 65536 + h - 1) / h);
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    if (button == 0)
        in.mi.dwFlags |= up ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_LEFTDOWN;
    else
        in.mi.dwFlags |= up ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_RIGHTDOWN;
    SendInput(1, &in, sizeof(in));
}

}  // namespace

void Close() {
    if (g_window != nullptr && IsWindow(g_window)) DestroyWindow(g_window);
    g_window = nullptr;
    // What the destruction left queued (a WM_QUIT the procedure posted, say) is not the next test's. It is
    // dispatched, not only taken: a window the destruction uncovered (the other one) asks to be painted, and
    // its WM_PAINT comes back on every PeekMessageA until its procedure has painted it.
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

HWND Open(int clientWidth, int clientHeight, WNDPROC proc) {
    Close();
    UnregisterClassA(kClass, GetModuleHandleA(nullptr));
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = proc != nullptr ? proc : DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kClass;
    if (RegisterClassExA(&wc) == 0) return nullptr;
    const SIZE outer = OuterSize(clientWidth, clientHeight);
    g_window =
        CreateWindowExA(0, kClass, "test", kStyle, 0, 0, outer.cx, outer.cy, nullptr, nullptr, wc.hInstance, nullptr);
    return g_window;
}

void Minimise() {
    ShowOther();
    ShowWindow(g_window, SW_MINIMIZE);
}

void Restore() { ShowWindow(g_window, SW_RESTORE); }

void ResizeClient(int width, int height) {
    const SIZE outer = OuterSize(width, height);
    SetWindowPos(g_window, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void KeyDown(int vk) { Key(vk, false); }

void KeyUp(int vk) { Key(vk, true); }

void ButtonDown(int button, int clientX, int clientY) { Button(button, false, clientX, clientY); }

void ButtonUp(int button, int clientX, int clientY) { Button(button, true, clientX, clientY); }

void RequestClose() { PostMessageA(g_window, WM_SYSCOMMAND, SC_CLOSE, 0); }

}  // namespace testwin
