// layer_start.h -- the Linux layer's start-up (no Win32 counterpart): its command line, read before WinMain.
#pragma once

// Takes the layer's options from the command line. False when the program should not run: --help or
// --version answered (*exitCode 0) or a bad command line reported with a usage line (*exitCode 2).
namespace layer {
bool Start(int argc, char** argv, int* exitCode);
// The status the program ends with, from the game's: 1 for a run whose recording could not all be written.
int Finish(int gameStatus);
}  // namespace layer
