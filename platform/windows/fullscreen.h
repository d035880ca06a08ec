// fullscreen.h -- fullscreen for the Windows build, as the Linux build has it: Alt+Enter and F11 toggle a
// borderless window over its monitor, with the 4:3 picture centred between black bars. The game stretches its
// picture over the client rectangle and maps the mouse back from it, so while fullscreen the calls it makes
// for that see the 4:3 area as the client; the toggle keys are kept from it.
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

// The largest 4:3 rectangle on a width x height client, centred; whole pixels, never larger than the client:
// core::FullscreenArea, as a RECT.
RECT FullscreenArea(int width, int height);

// The calls the game makes, as seen through the 4:3 area while fullscreen; as the system's otherwise.
BOOL ShellGetClientRect(HWND hwnd, LPRECT rect);
BOOL ShellScreenToClient(HWND hwnd, LPPOINT point);
HDC ShellBeginPaint(HWND hwnd, LPPAINTSTRUCT paint);
// What the game takes for its client (the 4:3 area while fullscreen), on the screen.
RECT ShellClientOnScreen(HWND hwnd);
// Whether the game sees the key down, given the keyboard's state: Enter is up while the Enter of an Alt+Enter
// toggle is held, and F11 always, so the game never sees them.
bool FullscreenGameSeesDown(int vk, bool keyboardDown);
