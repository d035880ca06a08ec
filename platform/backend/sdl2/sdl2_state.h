// sdl2_state.h -- what the SDL2 backend's units share: the window, how frames reach it and the pending frame.
#pragma once

#include <SDL.h>

#include "frame_pace.h"
#include "sdl2_frame_path.h"

#include <cstdint>
#include <vector>

namespace sdl2 {

struct Video {
    SDL_Window* window = nullptr;
    // The way frames go to the window (sdl2_frame_path.h), and the renderer when they go through one.
    FramePath path = FramePath::NoPath;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int texW = 0;
    int texH = 0;
    // The newest frame handed over, still in the caller's memory (valid until backend::FrameChanging or the next
    // frame); copied out only when the display is ready to show it.
    const uint32_t* framePixels = nullptr;
    int framePitch = 0;  // in pixels
    int frameW = 0;
    int frameH = 0;
    // A frame waits to be shown while its pixels are held; shown, or dropped because its pixels are about to
    // change, it waits no more.
    bool FramePending() const { return framePixels != nullptr; }
    void DropFrame() { framePixels = nullptr; }
    uint32_t* lentPixels = nullptr;  // the window surface's pixels, lent for the frame being drawn (FrameStore)
    // The display's frame grid, in microseconds of NowUs.
    core::FramePace pace;
    // The window surface last drawn into, and where the frame went on it: the black bars are drawn again only
    // when one of these changes.
    SDL_Surface* surface = nullptr;
    int surfaceW = 0;
    int surfaceH = 0;
    SDL_Rect dest{0, 0, 0, 0};
    // What became of the frames handed over: copied out of the caller's pixels (into the renderer's texture or the
    // window's surface), and shown.
    uint64_t framesCopied = 0;
    uint64_t framesShown = 0;
    bool cursorMoved = false;  // the window moved under a still cursor, which stays at cursorHeld (screen)
    int cursorHeldX = 0;
    int cursorHeldY = 0;

    // Window managers drop the maximised state for fullscreen; it is asked for again when fullscreen ends.
    bool maximisedBeforeFullscreen = false;
    // The game asked for fullscreen or its end, and the window manager has not yet carried it out.
    bool fullscreenAsked = false;

    // Out of sight although not minimised (sdl2_visibility.cpp): unviewable or put away by the window manager, or
    // covered entirely by other windows.
    bool unviewable = false;
    bool obscured = false;
    // A Wayland compositor that draws the title bar itself when asked (else libdecor draws it, or nobody).
    bool compositorDrawsTitleBar = false;
    // A maximised window's size as fullscreen began, and, once fullscreen has ended, the watch that it comes back
    // to that size (sdl2_leave_fullscreen.cpp).
    int maximisedW = 0;
    int maximisedH = 0;
    enum class Remaximise { Off, Watch, Unmaximising } remaximise = Remaximise::Off;
    int remaximiseTries = 0;
    uint64_t remaximiseUntilUs = 0;
};

Video& VideoState();
// Chooses the way to the window once it is open (sdl2_present.cpp), false when there is none; framebufferOnly
// tries no renderer first. And lets it go before the window closes.
bool OpenPresenter(bool framebufferOnly);
void ClosePresenter();
void PresentPending();
// The client area in the window buffer's pixels (larger than the window's units on a high-DPI output), and a
// point in window units turned into those pixels.
void ClientPixels(int* width, int* height);
void ToPixels(int* x, int* y);
// SDL's own window flags, which follow the window manager: fullscreen (borderless, over the whole display) and
// minimised.
bool Fullscreen();
bool Minimised();
// The window manager may change fullscreen by itself: SDL's flag is kept in line with it (sdl2_wm_state.cpp).
// Watching starts with the window; each of the window system's own events is handed over.
void WatchWindowManager();
void WindowSystemEvent(const SDL_Event& e);
// Whether anybody can see the window: minimised, or out of sight as the window system tells (sdl2_visibility.cpp).
// Unseen, no frame is shown and the rests of --low-power are those of a minimised window. Watching starts with
// the window; each of the window system's own events is handed over.
bool Unseen();
void WatchVisibility();
void VisibilityEvent(const SDL_Event& e);
// The Wayland compositor's frame callbacks (sdl2_frame_callbacks.cpp), watched from the window's opening to its
// closing: whether the compositor wants a frame now (it answered the last one's callback, or none was shown),
// and the callback of a frame about to be committed asked for. Withheld, the compositor has left the last one
// unanswered for a few display frames: nobody sees the window. All answer as if frames were always wanted on
// X11.
void WatchFrameCallbacks();
void StopFrameCallbacks();
bool FrameWanted();
void FrameShowing();
bool FramesWithheld();
// Waits up to `ms` for the compositor to send anything (on Wayland; false elsewhere, at once); answers are taken.
bool WaitDisplay(int ms);
// Ends the program with status 1 and a reason when the display's connection is lost (sdl2_display_lost.cpp);
// called when SDL asks to quit, which is how its Wayland driver reports the loss.
void EndIfDisplayLost();
// On Wayland, whether the compositor draws the window's title bar itself when asked, as SDL asks
// (sdl2_decoration.cpp); false elsewhere.
bool CompositorDrawsTitleBar();
// A maximised Wayland window with libdecor's title bar, whose fullscreen has just ended, is watched until it is
// maximised at its size of before (sdl2_leave_fullscreen.cpp); nothing elsewhere. WatchMaximisedAfterFullscreen
// starts the watch, MendMaximised (from each pump) keeps it.
void WatchMaximisedAfterFullscreen();
void MendMaximised();
// The monotonic clock of the frame grid.
uint64_t NowUs();

}  // namespace sdl2
