// shell_main.cpp -- the Windows build's WinMain: start-up first (shell_start.h), then the game's own. A file of
// its own, so that only the game's executable, which asks for WinMain, links it, and no test program does.
#include "shell_start.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
    int status = 0;
    if (!ShellStart(&status)) return status;
    return ShellFinish(ShellGameWinMain(instance, previous, commandLine, show));
}
