// shell_pace.h -- --low-power in the Windows build: the loop rests until the display can show its next frame or
// input comes, at the pace of platform/core (one frame for each the display shows, every third while
// minimised). The rest is a waitable timer watched with MsgWaitForMultipleObjects, so input ends it early; the
// display's refresh rate comes from its display settings.
#pragma once

#include <windows.h>

// The game's window; its monitor's refresh rate sets the pace. Read again with ShellPaceDisplayChanged.
void ShellPaceAttach(HWND hwnd);
void ShellPaceDisplayChanged();
// The game drew a frame into its window (its BeginPaint).
void ShellPaceFrameShown(HWND hwnd);
// The queue was found empty: rests until the next frame is due or input comes. Input that ends the rest is
// left in the queue for the next look, so the ticks that fell due before it run first.
void ShellPaceRest();
