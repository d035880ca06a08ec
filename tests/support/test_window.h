// test_window.h -- the window for tests written against the Win32 calls only, and the steps a user or the
// window manager takes on it. Two implementations, picked by what a test program links: the layer's window on
// the headless backend (test_window_headless.cpp) and a real window of the system (test_window_win32.cpp).
#pragma once

#include <windows.h>

namespace testwin {

// Closes the previous test window and opens a new one of an own class: not shown, not activated, with a
// client area of width x height and that procedure (DefWindowProcA when null).
HWND Open(int clientWidth, int clientHeight, WNDPROC proc = nullptr);
// Destroys the test window, if there is one: on Windows its procedure gets what a destruction sends; the
// layer's window is forgotten without any message.
void Close();

// What happens to the window from outside the program. Each takes effect at the latest with the next
// PeekMessageA, as it would when the system delivers it: sent messages reach the procedure, input is posted.
void Minimise();
void Restore();
void ResizeClient(int width, int height);  // the user drags the frame until the client area has that size
void KeyDown(int vk);
void KeyUp(int vk);
void ButtonDown(int button, int clientX, int clientY);  // button 0 is the left one, 1 the right; the cursor
void ButtonUp(int button, int clientX, int clientY);    // moves there first
void RequestClose();                                    // the close box

}  // namespace testwin
