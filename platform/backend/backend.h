// backend.h -- the narrow seam under the Win32 subset: window, frames, events, clock, cursor.
// Exactly one backend (sdl2/, headless/ or web/) is linked into a program; only backends know SDL2 exists. The
// desktop game's own program links choice/, which carries SDL2's and a windowless one and passes each call to the
// one chosen; the browser build's links web/, the page's.
// Audio has its own header, backend_audio.h.
#pragma once

#include <cstdint>

#include "pad_keys.h"

namespace backend {

// Opens the one window with a client area of width x height and a UTF-8 title.
// False when there is no display to open it on (the caller reports the failure).
bool OpenWindow(const char* titleUtf8, int clientWidth, int clientHeight);
void CloseWindow();

// From now on, before a window opens: no display is touched, the window is a 640 x 480 client that shows
// nothing, no sound plays, no input comes and the clock runs as fast as the loop goes (a replay's --no-window).
// False when this backend cannot.
bool GoWindowless();

// Borderless fullscreen on the window's display (on) or the window as it was (off); false when it cannot.
// In fullscreen the client size and origin are the whole screen's.
bool SetFullscreen(bool on);

// Whether the window is in fullscreen now, as the display has it: the window manager may change it by itself (its
// own key, a pager), so nothing above keeps a copy. Whether it is minimised comes with the events (Resized to
// 0 x 0, and the focus events' value).
bool IsFullscreen();

// The window's icon: width x height pixels, 0xAARRGGBB, top row first; the backend keeps its own copy.
void SetWindowIcon(const uint32_t* argb, int width, int height);

// Current client size; 0 x 0 while minimised.
void GetClientSize(int* width, int* height);
// Screen position of the client area's top-left corner.
void GetClientOrigin(int* x, int* y);
// Cursor in screen coordinates.
void GetCursorScreen(int* x, int* y);

// Hands over a finished frame (32-bit 0x00RRGGBB pixels, top row first, pitch in pixels). A frame smaller than
// the client, in a window or in fullscreen, is shown 1:1 in its centre on black.
// Never blocks: the backend shows the newest frame when the display is ready for it. The pixels stay the
// caller's; the backend may read them until backend::FrameChanging or the next frame.
void PresentFrame(const uint32_t* pixels, int width, int height, int pitch);
// Pixels that a frame of width x height can be drawn straight into, where the display shows them from (32-bit
// 0x00RRGGBB, top row first, pitch = width), or nullptr. Valid until the next FrameChanging; a frame drawn there
// is still handed over by PresentFrame, which then copies nothing.
uint32_t* FrameStore(int width, int height);
// The pixels last handed over are about to change or go away. A frame not shown by now is dropped: the next
// one follows within a pass of the loop.
void FrameChanging();
// Whether anybody can see the window: false while it is out of sight (covered entirely, on a workspace out of
// sight, minimised) or while the display asks for no frames. What is drawn into it then goes nowhere.
bool CanBeSeen();

// Milliseconds, monotonic, wrapping at 2^32.
uint32_t Ticks();

// Shows a modal message where possible (the caller has already written it to stderr).
void ShowMessage(const char* captionUtf8, const char* textUtf8);

}  // namespace backend

enum class BackendEventType {
    KeyDown,        // key
    KeyUp,          // key
    ButtonDown,     // button
    ButtonUp,       // button
    FocusGained,    // focus
    FocusLost,      // focus
    Resized,        // resize
    CloseRequest,   // nothing more: the close box or the window manager
    PadAdded,       // pad: a game controller was plugged in (or was there when pads were started)
    PadRemoved,     // pad
    PadButtonDown,  // padButton
    PadButtonUp,    // padButton
    PadAxis         // padAxis
};

// One record per kind of event; BackendEvent's type says which one is there.
struct BackendKeyEvent {
    int vk;  // a virtual-key code
};
struct BackendButtonEvent {
    int button;  // 0 left, 1 right
};
struct BackendFocusEvent {
    bool minimised;  // the window is minimised as its focus changes
};
struct BackendResizeEvent {
    int width, height;  // the client size, 0 x 0 while minimised
};
struct BackendPadEvent {
    int pad;  // an id that stays the pad's while it is plugged in
};
struct BackendPadButtonEvent {
    int pad;
    int button;  // a PadButton
};
struct BackendPadAxisEvent {
    int pad;
    int axis;   // a PadAxis
    int value;  // -32768 to 32767; stick down and right are positive
};

struct BackendEvent {
    BackendEventType type;
    union {
        BackendKeyEvent key;
        BackendButtonEvent button;
        BackendFocusEvent focus;
        BackendResizeEvent resize;
        BackendPadEvent pad;
        BackendPadButtonEvent padButton;
        BackendPadAxisEvent padAxis;
    };

    static BackendEvent Key(bool down, int vk);
    static BackendEvent Button(bool down, int button);
    static BackendEvent Focus(bool gained, bool minimised);
    static BackendEvent Resize(int width, int height);
    static BackendEvent Close();
    static BackendEvent Pad(bool added, int pad);
    static BackendEvent PadButton(bool down, int pad, int button);
    static BackendEvent PadAxis(int pad, int axis, int value);
};

inline BackendEvent BackendEvent::Key(bool down, int vk) {
    BackendEvent e{down ? BackendEventType::KeyDown : BackendEventType::KeyUp, {}};
    e.key.vk = vk;
    return e;
}
inline BackendEvent BackendEvent::Button(bool down, int button) {
    BackendEvent e{down ? BackendEventType::ButtonDown : BackendEventType::ButtonUp, {}};
    e.button.button = button;
    return e;
}
inline BackendEvent BackendEvent::Focus(bool gained, bool minimised) {
    BackendEvent e{gained ? BackendEventType::FocusGained : BackendEventType::FocusLost, {}};
    e.focus.minimised = minimised;
    return e;
}
inline BackendEvent BackendEvent::Resize(int width, int height) {
    BackendEvent e{BackendEventType::Resized, {}};
    e.resize = {width, height};
    return e;
}
inline BackendEvent BackendEvent::Close() { return BackendEvent{BackendEventType::CloseRequest, {}}; }
inline BackendEvent BackendEvent::Pad(bool added, int pad) {
    BackendEvent e{added ? BackendEventType::PadAdded : BackendEventType::PadRemoved, {}};
    e.pad.pad = pad;
    return e;
}
inline BackendEvent BackendEvent::PadButton(bool down, int pad, int button) {
    BackendEvent e{down ? BackendEventType::PadButtonDown : BackendEventType::PadButtonUp, {}};
    e.padButton = {pad, button};
    return e;
}
inline BackendEvent BackendEvent::PadAxis(int pad, int axis, int value) {
    BackendEvent e{BackendEventType::PadAxis, {}};
    e.padAxis = {pad, axis, value};
    return e;
}

namespace backend {

// Gathers input from the system. PeekMessageA calls it once, so once per pass of the game loop:
// the headless backend advances its virtual clock here, never on a clock query.
void Pump();
// Gives up the CPU until the display can show the next frame, or until input is waiting, whichever comes first
// (--low-power). The input stays gathered for the next Pump, so the ticks already due run before it arrives.
// While nothing is shown (minimised) it still wakes at the display's pace, for the ticks.
void Rest();
// Takes one gathered event without waiting; false when none is pending.
bool PollEvent(BackendEvent* event);
// Gives up the CPU until an event is pending or a short while has passed (10 ms with SDL); GetMessageA calls it
// on an empty queue and then looks again. The headless backend's clock jumps to its next step instead.
void WaitEvent();
// Starts reporting game controllers, once the window is shown: finding them may take a while, and the window
// must not wait for it. The pads already plugged in are reported as added. Without it, no pad event comes.
void StartPads();

}  // namespace backend
