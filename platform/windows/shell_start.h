// shell_start.h -- the Windows build's start-up, before the game's WinMain: the command line read as on Linux
// (platform/core's options), help, version and a refused line answered there with the same words and exit
// statuses. The game's own WinMain is renamed ShellGameWinMain by hooks.h and called after it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "options.h"

// The game's WinMain (src/shell/main.cpp, through hooks.h).
int WINAPI ShellGameWinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show);

// The options of this run; the defaults until ShellStart has read them. Tests set their own.
const core::Options& ShellOptions();
void ShellSetOptions(const core::Options& options);

// A command line split into its arguments, the program's name first, by the C runtime's rules: blanks part
// arguments outside double quotes, 2n backslashes before a quote are n and the quote toggles quoting, 2n+1 are n
// and a literal quote, and "" inside quotes is a literal quote; the name ends at the first blank, or is quoted
// whole. Each argument comes as UTF-8.
std::vector<std::string> SplitCommandLine(const wchar_t* line);

// Reads the options from the process's command line. False when the game should not run: help or version shown
// (*status 0), or a refused line shown with the usage line (*status 2). Text goes to the standard output or
// error when the program has them (started from a console with its output redirected, or by a script), else
// into a message box, as a program without a console has nowhere else to show it.
bool ShellStart(int* status);

// The status the program ends with, from the game's: 1 for a run whose recording could not all be written, whose
// reason is shown now if it could not be told when it happened.
int ShellFinish(int gameStatus);
