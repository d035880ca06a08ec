// shell_tape.h -- --record and --replay in the Windows shell, over the tape of platform/core (tape.h): the game's
// key and pointer queries, the messages its window procedure gets, and, for a replay's --no-window, a window
// never shown, no sound, and a clock that runs as fast as the loop goes.
#pragma once

#include <windows.h>

#include <string>

#include "options.h"
#include "tape.h"

// Creates the recording or reads the replay's, by their UTF-8 names. False, with the reason and the exit status
// (1: the file cannot be written, 2: it cannot be played); *note is set for a recording made by another version
// of the game. A recording's write that fails later is told to failure.
bool ShellTapeStart(const core::Options& options, const std::string& version, core::FailureSink failure,
                    std::string* why, std::string* note, int* status);
// A write of the recording failed.
bool ShellTapeFailed();
// A replay without a window.
bool ShellTapeWindowless();
// The game's window, once it exists.
void ShellTapeWindow(HWND hwnd);
// In front of the game's window procedure: what the game is told of its focus and clicks, and its window's end.
// True when the message is live input that a replay keeps from the game.
bool ShellTapeTakes(UINT message, WPARAM wParam);
// GetAsyncKeyState in a replay: true with the recorded state. The query that starts a tick hands the game that
// tick's focus and clicks, or, after the last tick, closes the window as the recording ends.
bool ShellTapeKey(int vk, SHORT* state);
// GetCursorPos while recording (the tick's sample, kept) or replaying (a point the game turns into the recorded
// one).
void ShellTapePointer(POINT* point);
// Once a pass of the loop: the windowless clock moves on.
void ShellTapePass();

// The game's calls of these (hooks.h): as the system's, but in a replay without a window the clock is the
// shell's, the window stays hidden and no sound plays.
DWORD ShellTimeGetTime();
BOOL ShellShowWindow(HWND hwnd, int show);
BOOL ShellPlaySound(LPCSTR sound, HMODULE module, DWORD flags);
