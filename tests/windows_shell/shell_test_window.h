// shell_test_window.h -- a shown window of the game's kind for the shell's tests: its class registered and the
// window created through the shell's calls, as the game makes its own, and the wait for the keyboard's focus.
#pragma once

#include <windows.h>

#include "pump.h"
#include "shell_window.h"

namespace shelltest {

// Handles the queued messages until `ms` have passed, so that what the system posts meanwhile is seen.
inline void PumpFor(int ms) {
    const DWORD end = GetTickCount() + static_cast<DWORD>(ms);
    qvtest::PumpUntil(
        [end] {
            Sleep(5);
            return static_cast<int>(end - GetTickCount()) <= 0;
        },
        [](const MSG& m) { TranslateMessage(&m); });
}

// A class of that name with that procedure, and a window of it at (x, y) on the screen; null if either fails.
inline HWND OpenShellWindow(const char* className, WNDPROC proc, DWORD exStyle, DWORD style, int x, int y, int width,
                            int height) {
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = className;
    if (ShellRegisterClassEx(&wc) == 0) return nullptr;
    return ShellCreateWindowEx(exStyle, className, className, style, x, y, width, height, nullptr, nullptr,
                               wc.hInstance, nullptr);
}

// Asks for the keyboard and gives the window manager a moment; whether the window has it then. Without it the
// system's key input goes elsewhere and a test of it has nothing to see.
inline bool TakeKeyboard(HWND hwnd) {
    SetForegroundWindow(hwnd);
    SetFocus(hwnd);
    PumpFor(300);
    return GetForegroundWindow() == hwnd;
}

}  // namespace shelltest
