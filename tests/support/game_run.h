// game_run.h -- the program on the headless backend: its real WinMain with a script, as its main() would run it,
// or just a game window for tests that call the scenes themselves.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

#include "game.h"
#include "headless.h"
#include "test_window.h"
#include "user32/qv_test_reset.h"

namespace qvtest {

// The instance handle WinMain is given; the program has one module, and its resources are the linked table.
inline HINSTANCE TestInstance() { return reinterpret_cast<HINSTANCE>(static_cast<uintptr_t>(0x400000)); }

// Forgets every window, class and queued message, starts the backend on the script and returns WinMain's
// exit code. `beforeWinMain` runs on the fresh layer first: for what the layer's command line would set.
inline int RunGame(const HeadlessScript& script, const std::function<void()>& beforeWinMain = nullptr) {
    user32::ResetForTests();
    headless::Start(script);
    if (beforeWinMain) beforeWinMain();
    static char cmdLine[] = "";
    return WinMain(TestInstance(), nullptr, cmdLine, SW_SHOWDEFAULT);
}

// A fresh layer and a 640 x 480 client window that the scenes' frames go to, as the game's own window would.
inline void OpenGameWindow() {
    g_hInst = TestInstance();
    m_hwnd = testwin::Open(640, 480);
}

}  // namespace qvtest
