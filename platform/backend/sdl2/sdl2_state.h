// sdl2_state.h -- what the SDL2 backend's units share: the window, its renderer and the pending frame.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace sdl2 {

struct Video {
    SDL_Window* window = nullptr;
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
    bool framePending = false;
    uint64_t lastPresentMs = 0;
    uint64_t refreshMs = 16;
    bool minimised = false;
    // What became of the frames handed over: copied out of the caller's pixels (into the texture), and shown.
    uint64_t framesCopied = 0;
    uint64_t framesShown = 0;
    bool fullscreen = false;   // borderless, over the whole display
    bool cursorMoved = false;  // the window moved under a still cursor, which stays at cursorHeld (screen)
    int cursorHeldX = 0;
    int cursorHeldY = 0;

    // Window managers drop the maximised state for fullscreen; it is asked for again when fullscreen ends.
    bool maximisedBeforeFullscreen = false;
};

Video& V();
void PresentPending();

}  // namespace sdl2
