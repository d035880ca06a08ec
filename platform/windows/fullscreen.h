// fullscreen.h -- fullscreen for the Windows build, as the Linux build has it: Alt+Enter and F11 toggle a
// borderless window over its monitor, where the picture sits in its area (game_area.h) between black bars; the
// toggle keys are kept from the game.
#pragma once

#include <windows.h>

// The window that toggles (the game's, set when it is created).
void FullscreenAttach(HWND hwnd);
// True when the message is a toggle key's, acted on here and kept from the game's procedure.
bool FullscreenTakeKey(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Fits a fullscreen window to its monitor again (after a change of the display or of its scale); false when
// the window is not fullscreen.
bool FullscreenRefit(HWND hwnd);
bool IsFullscreen();
// Makes the window borderless over its monitor (--fullscreen), as Alt+Enter does; nothing when it is already.
void FullscreenEnter(HWND hwnd);

// Whether the game sees the key down, given the keyboard's state: Enter is up while the Enter of an Alt+Enter
// toggle is held, and F11 always, so the game never sees them.
bool FullscreenGameSeesDown(int vk, bool keyboardDown);
