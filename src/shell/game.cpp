// game.cpp -- scene switching and the polled, fixed-rate game loop.
#include "game.h"

#include "proclist.h"

int procSelecter = 0;

void ProcNone() {}

void ProcChange(int select) {
    if (procSelecter != 0) procs[procSelecter].Quit();
    // Only the table's indices exist; anything else ends the program rather than calling through garbage.
    procSelecter = (select >= 0 && select < PROC_COUNT) ? select : QUIT_PROC;
    if (procSelecter != 0) procs[procSelecter].Init();
}

void InitGame() {
    InitInput();
    InitGameSpeed(FRAMEPERSEC, FRAMESKIP);
    ProcChange(FIRST_PROC);
}

void QuitGame() { ProcChange(QUIT_PROC); }

// True once the clock has passed the due time. The difference is taken modulo 2^32, so ticks keep
// coming when the millisecond counter wraps.
static bool TickDue(DWORD now, DWORD due) { return static_cast<LONG>(now - due) > 0; }

void GameLoop() {
    InitGame();
    MSG msg;
    while (procSelecter != 0) {
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            if (static_cast<int>(GetMessageA(&msg, nullptr, 0, 0)) > 0) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }

        int loops = 0;
        while (TickDue(timeGetTime(), next_game_tick) && loops < maxFrameSkip) {
            GetInput();
            procs[procSelecter].Main();
            next_game_tick += skipTicks;
            ++loops;
        }

        procs[procSelecter].Draw();
    }
}
