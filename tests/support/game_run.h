// game_run.h -- runs the program's real WinMain on a fresh layer with a headless script, as its main() would.
#pragma once

#include <windows.h>

#include <cstdint>

#include "headless.h"
#include "user32/qv_test_reset.h"

namespace qvtest {

// The instance handle WinMain is given; the program has one module, and its resources are the linked table.
inline HINSTANCE TestInstance() { return reinterpret_cast<HINSTANCE>(static_cast<uintptr_t>(0x400000)); }

// Forgets every window, class and queued message, starts the backend on the script and returns WinMain's
// exit code.
inline int RunGame(const HeadlessScript& script) {
    QvUser32_ResetForTests();
    Headless_Start(script);
    static char cmdLine[] = "";
    return WinMain(TestInstance(), nullptr, cmdLine, SW_SHOWDEFAULT);
}

}  // namespace qvtest
