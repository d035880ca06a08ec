// game.h -- the scene table's operations and the game loop; brings in the shared modules.
#pragma once

#include <windows.h>

#include "Coord2D.h"
#include "common.h"
#include "gamespeed.h"
#include "input.h"
#include "settings.h"

#define FIRST_PROC 1
#define QUIT_PROC 0

// One scene: four callbacks that take nothing and return nothing.
struct PROCSET {
    void (*Init)();
    void (*Main)();
    void (*Draw)();
    void (*Quit)();
};

extern int procSelecter;

void ProcChange(int select);
void InitGame();
void QuitGame();
void ProcNone();
void GameLoop();

// The window-procedure globals of the main unit.
extern HWND m_hwnd;
extern HINSTANCE g_hInst;
extern BOOL is_focused;
extern BOOL inputLR;
