// sdl2_video.cpp -- the real window over SDL2: opening, fullscreen, sizes and the cursor, the clock.
#include "backend.h"
#include "sdl2_state.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace sdl2 {

Video& V() {
    static Video video;
    return video;
}

}  // namespace sdl2

using sdl2::V;

namespace {

// SDL fell back to a driver without a screen and forgot why; the environment tells what it tried.
std::string NoDisplayReason() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    std::string why = "no display: ";
    if ((x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0')) {
        why += "neither DISPLAY nor WAYLAND_DISPLAY is set";
    } else {
        why += "cannot reach";
        if (x11 != nullptr && *x11 != '\0') why += std::string(" DISPLAY=") + x11;
        if (wayland != nullptr && *wayland != '\0') why += std::string(" WAYLAND_DISPLAY=") + wayland;
    }
    return why + "; SDL chose its " + SDL_GetCurrentVideoDriver() + " driver";
}

// Why no window could be had, on one line before the program's own message; SDL's state is undone.
bool NoWindow(const char* why) {
    std::fprintf(stderr, "window: cannot open one (%s)\n", why);
    std::fflush(stderr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
}

// SDL falls back to drivers that open no visible window when there is no display: those count as none.
bool IsRealDisplayDriver(const char* name) {
    return name != nullptr && std::strcmp(name, "offscreen") != 0 && std::strcmp(name, "dummy") != 0 &&
           std::strcmp(name, "evdev") != 0;
}

void EnsureTimer() {
    if (!(SDL_WasInit(SDL_INIT_TIMER) & SDL_INIT_TIMER)) SDL_InitSubSystem(SDL_INIT_TIMER);
}

}  // namespace

bool backend::OpenWindow(const char* titleUtf8, int clientWidth, int clientHeight) {
    auto& v = V();
    // A click that activates the window is the program's click, as on Windows; SDL would drop it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return NoWindow(SDL_GetError());
    if (!IsRealDisplayDriver(SDL_GetCurrentVideoDriver())) return NoWindow(NoDisplayReason().c_str());
    EnsureTimer();
    // Made ready for GL and kept hidden until the way frames reach it is chosen: a GL renderer asked for on a
    // window made without GL makes SDL destroy and remake it, and a desktop would see a window come and go.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
    v.window = SDL_CreateWindow(titleUtf8, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, clientWidth, clientHeight,
                                flags | SDL_WINDOW_OPENGL);
    if (v.window == nullptr) {
        v.window = SDL_CreateWindow(titleUtf8, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, clientWidth,
                                    clientHeight, flags);
    }
    if (v.window == nullptr) return NoWindow(SDL_GetError());
    if (!sdl2::OpenPresenter()) {
        // A window that nothing can be drawn in would stay black: no window at all, and the reason.
        const std::string why = std::string("no renderer: ") + SDL_GetError();
        SDL_DestroyWindow(v.window);
        v.window = nullptr;
        return NoWindow(why.c_str());
    }
    SDL_ShowWindow(v.window);
    v.minimised = false;
    return true;
}

void backend::CloseWindow() {
    auto& v = V();
    sdl2::ClosePresenter();
    if (v.window) SDL_DestroyWindow(v.window);
    v.window = nullptr;
    v.fullscreen = false;
}

bool backend::SetFullscreen(bool on) {
    auto& v = V();
    if (v.window == nullptr) return false;
    int cx = 0, cy = 0;
    backend::GetCursorScreen(&cx, &cy);
    // Window managers drop the maximised state for fullscreen and give back the plain size after it.
    if (on) v.maximisedBeforeFullscreen = (SDL_GetWindowFlags(v.window) & SDL_WINDOW_MAXIMIZED) != 0;
    if (SDL_SetWindowFullscreen(v.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return false;
    if (!on && v.maximisedBeforeFullscreen) SDL_MaximizeWindow(v.window);
    v.fullscreen = on;
    v.cursorMoved = true;
    v.cursorHeldX = cx;
    v.cursorHeldY = cy;
    return true;
}

void backend::GetClientSize(int* width, int* height) {
    auto& v = V();
    *width = 0;
    *height = 0;
    if (v.window == nullptr || v.minimised || (SDL_GetWindowFlags(v.window) & SDL_WINDOW_MINIMIZED)) return;
    SDL_GetWindowSize(v.window, width, height);
}

void backend::GetClientOrigin(int* x, int* y) {
    *x = 0;
    *y = 0;
    if (V().window) SDL_GetWindowPosition(V().window, x, y);
}

void backend::GetCursorScreen(int* x, int* y) {
    *x = 0;
    *y = 0;
    if (V().window == nullptr) return;
    // The window jumped into or out of fullscreen under a still cursor: SDL's window-relative and global
    // positions both keep the old window's place until the cursor moves, so the cursor is where it was.
    if (V().cursorMoved) {
        *x = V().cursorHeldX;
        *y = V().cursorHeldY;
        return;
    }
    // Over our window the motion events are exact; the global state can lag behind them (X servers without
    // raw input events), so it serves only while the cursor is elsewhere.
    if (SDL_GetMouseFocus() == V().window) {
        int ox = 0, oy = 0;
        SDL_GetWindowPosition(V().window, &ox, &oy);
        SDL_GetMouseState(x, y);
        *x += ox;
        *y += oy;
        return;
    }
    SDL_GetGlobalMouseState(x, y);
}

uint32_t backend::Ticks() {
    EnsureTimer();
    return static_cast<uint32_t>(SDL_GetTicks64());
}

void backend::ShowMessage(const char* captionUtf8, const char* textUtf8) {
    // Without a display there is nobody to show it to; the text is already on stderr.
    if (V().window == nullptr && !(SDL_WasInit(SDL_INIT_VIDEO) & SDL_INIT_VIDEO)) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, captionUtf8, textUtf8, V().window);
}
