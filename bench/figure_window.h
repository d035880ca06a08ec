// figure_window.h -- the figure programs' game window: the game's globals set as WinMain sets them, the 660 x 523
// window of a plain class, whichever backend the program links.
#pragma once

#include <windows.h>

#include <cstdint>

#include "graphicGDI.h"

namespace figures {

inline LRESULT CALLBACK FigureProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

// Sets g_hInst and m_hwnd; m_hwnd is null when there is no display.
inline void OpenFigureWindow(const char* className) {
    g_hInst = reinterpret_cast<HINSTANCE>(static_cast<uintptr_t>(0x400000));
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = FigureProc;
    wc.hInstance = g_hInst;
    wc.lpszClassName = className;
    RegisterClassExA(&wc);
    m_hwnd = CreateWindowExA(0, className, "figures", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 660, 523,
                             nullptr, nullptr, g_hInst, nullptr);
}

}  // namespace figures
