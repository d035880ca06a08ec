// user32_state.h -- state shared by the USER32 units: the classes, the one window, the queue and the keys.
#pragma once

#include <windows.h>

#include "fullscreen_keys.h"
#include "input_state.h"
#include "options.h"
#include "tape.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace user32 {

struct WindowRecord {
    WNDPROC proc = nullptr;
    bool visible = false;
    bool destroyed = false;
    bool activated = false;  // the first show activates the window
};

struct ClassRecord {
    std::string name;
    WNDCLASSEXA wc{};
};

struct State {
    std::vector<ClassRecord> classes;
    std::vector<WindowRecord> windows;  // indexed by handle; destroyed windows stay so stale handles stay harmless
    std::deque<MSG> queue;
    bool quitPosted = false;
    int quitCode = 0;
    // The keys, mouse buttons and pads, and the pads' pointer, as the program sees them (the keyboard's mouse
    // buttons are fed in as its keys VK_LBUTTON and VK_RBUTTON).
    core::InputState input;
    core::Options options;
    core::FullscreenKeys toggleKeys;   // Alt+Enter and F11, kept from the program
    std::unique_ptr<core::Tape> tape;  // --record or --replay
};

State& LayerState();

// The record of a live or destroyed window, or nullptr for a handle the layer never made.
WindowRecord* FindWindowRecord(HWND hwnd);
// The one live window, or nullptr.
HWND LiveWindow();
// Destroys a window: WM_DESTROY is sent first, then the backend window closes and its posted messages go.
void DestroyWindowInternal(HWND hwnd);
// The client area as the program sees it: the picture's area (--scale) of the window's or of the screen's.
using ClientArea = pad::Area;
ClientArea CurrentClientArea();
// Enters or leaves borderless fullscreen; nothing when the backend cannot.
void SetFullscreen(bool on);
// Posts an input message to the window, stamped with the backend's time.
void PostInput(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Sets a mouse button's state and posts its message at the pointer the program sees (0 left, 1 right).
void PostButton(HWND hwnd, int button, bool down);
// The pointer the program sees, in screen coordinates: the pads' while a stick drives it, else the real one.
void CursorScreen(int* x, int* y);
// Calls a window's procedure directly, as a sent message.
LRESULT SendInternal(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace user32
