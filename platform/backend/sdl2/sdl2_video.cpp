// sdl2_video.cpp -- the real window over SDL2: opening, fullscreen, sizes and the cursor, the clock.
#include "backend.h"
#include "sdl2_state.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dirent.h>
#include <unistd.h>

namespace sdl2 {

Video& VideoState() {
    static Video video;
    return video;
}

}  // namespace sdl2

using sdl2::VideoState;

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

bool OnWayland() { return std::strcmp(SDL_GetCurrentVideoDriver(), "wayland") == 0; }

// Whether GL could draw with a GPU here: a DRM device (Mesa's and NVIDIA's drivers make one) or NVIDIA's own
// control device that this user may open. Without one GL can only draw in software.
bool MayHaveGpu() {
    if (access("/dev/nvidiactl", R_OK | W_OK) == 0) return true;
    DIR* dri = opendir("/dev/dri");
    if (dri == nullptr) return false;
    bool found = false;
    while (const dirent* e = readdir(dri)) {
        const bool device = std::strncmp(e->d_name, "renderD", 7) == 0 || std::strncmp(e->d_name, "card", 4) == 0;
        if (device && access((std::string("/dev/dri/") + e->d_name).c_str(), R_OK | W_OK) == 0) {
            found = true;
            break;
        }
    }
    closedir(dri);
    return found;
}

// A Wayland compositor that does not draw title bars itself (GNOME's, weston) leaves the title bar to the program,
// which SDL draws through a libdecor plugin; with none installed the window has no title bar, and so no close or
// move by mouse. Said once, with what the player can do about it; not where the compositor draws it (sway, kwin).
void WarnIfUndecorated() {
    static bool said = false;
    if (said || !OnWayland()) return;
    const char* dir = std::getenv("LIBDECOR_PLUGIN_DIR");
    const std::string plugins = dir != nullptr && *dir != '\0' ? dir : QV_LIBDECOR_PLUGIN_DIR;
    for (const char* name : {"libdecor-cairo.so", "libdecor-gtk.so"}) {
        if (access((plugins + "/" + name).c_str(), R_OK) == 0) return;
    }
    if (VideoState().compositorDrawsTitleBar) return;
    said = true;
    std::fprintf(stderr,
                 "window: no libdecor plugin in %s, so a desktop that does not draw title bars itself (GNOME) shows "
                 "the game without one; install libdecor-0-plugin-1-cairo, or run under Xwayland with "
                 "SDL_VIDEODRIVER=x11\n",
                 plugins.c_str());
    std::fflush(stderr);
}

// Wayland tells no client where the pointer is outside its windows: SDL keeps the place in the w x h window
// where it left. It is put beyond the edge nearest to that place, the one it crossed, so that what follows the
// cursor leaves with it, as on X11.
void BeyondNearestEdge(int w, int h, int* x, int* y) {
    const int toLeft = *x, toRight = w - 1 - *x, toTop = *y, toBottom = h - 1 - *y;
    const int nearest = std::min(std::min(toLeft, toRight), std::min(toTop, toBottom));
    if (nearest == toLeft) {
        *x = -w;
    } else if (nearest == toRight) {
        *x = 2 * w;
    } else if (nearest == toTop) {
        *y = -h;
    } else {
        *y = 2 * h;
    }
}

void EnsureTimer() {
    if (!(SDL_WasInit(SDL_INIT_TIMER) & SDL_INIT_TIMER)) SDL_InitSubSystem(SDL_INIT_TIMER);
}

}  // namespace

// A program that links this backend alone has a window or nothing; the game's own carries the windowless one too.
bool backend::GoWindowless() { return false; }

bool backend::OpenWindow(const char* titleUtf8, int clientWidth, int clientHeight) {
    auto& v = VideoState();
    // A click that activates the window is the program's click, as on Windows; SDL would drop it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The window carries the desktop entry's id (Wayland app id, X11 WM_CLASS), so that a desktop ties it to its
    // launcher and icon; a player's own setting of these wins.
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", QV_APP_ID, 0);
    setenv("SDL_VIDEO_X11_WMCLASS", QV_APP_ID, 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return NoWindow(SDL_GetError());
    if (!IsRealDisplayDriver(SDL_GetCurrentVideoDriver())) return NoWindow(NoDisplayReason().c_str());
    EnsureTimer();
    // Made ready for GL and kept hidden until the way frames reach it is chosen: a GL renderer asked for on a
    // window made without GL makes SDL destroy and remake it, and a desktop would see a window come and go.
    // High-DPI: at a Wayland output scale of 2 the window's buffer has the display's pixels, and the picture is
    // stretched by the game itself rather than filtered by the compositor (X11 has no such scale: no change).
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
    // On X11 without a GPU the frames go into the window's own framebuffer: GL, loaded only to find that it draws
    // in software, would leave its rasteriser's threads and some 40 MB of compiler behind.
    const bool framebufferOnly = !OnWayland() && !MayHaveGpu();
    if (!framebufferOnly) {
        v.window = SDL_CreateWindow(titleUtf8, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, clientWidth,
                                    clientHeight, flags | SDL_WINDOW_OPENGL);
    }
    if (v.window == nullptr) {
        v.window = SDL_CreateWindow(titleUtf8, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, clientWidth,
                                    clientHeight, flags);
    }
    if (v.window == nullptr) return NoWindow(SDL_GetError());
    if (!sdl2::OpenPresenter(framebufferOnly)) {
        // A window that nothing can be drawn in would stay black: no window at all, and the reason.
        const std::string why = std::string("no renderer: ") + SDL_GetError();
        SDL_DestroyWindow(v.window);
        v.window = nullptr;
        return NoWindow(why.c_str());
    }
    sdl2::WatchWindowManager();
    sdl2::WatchVisibility();
    sdl2::WatchFrameCallbacks();
    v.compositorDrawsTitleBar = OnWayland() && sdl2::CompositorDrawsTitleBar();
    SDL_ShowWindow(v.window);
    WarnIfUndecorated();
    return true;
}

void backend::CloseWindow() {
    auto& v = VideoState();
    sdl2::ClosePresenter();
    sdl2::StopFrameCallbacks();
    if (v.window) SDL_DestroyWindow(v.window);
    v.window = nullptr;
    v.unviewable = false;
    v.obscured = false;
    v.remaximise = sdl2::Video::Remaximise::Off;
}

bool backend::SetFullscreen(bool on) {
    auto& v = VideoState();
    if (v.window == nullptr) return false;
    int cx = 0, cy = 0;
    backend::GetCursorScreen(&cx, &cy);
    // Window managers drop the maximised state for fullscreen and give back the plain size after it.
    if (on) {
        v.maximisedBeforeFullscreen = (SDL_GetWindowFlags(v.window) & SDL_WINDOW_MAXIMIZED) != 0;
        if (v.maximisedBeforeFullscreen) SDL_GetWindowSize(v.window, &v.maximisedW, &v.maximisedH);
        v.remaximise = sdl2::Video::Remaximise::Off;
    }
    if (SDL_SetWindowFullscreen(v.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return false;
    if (!on && v.maximisedBeforeFullscreen) SDL_MaximizeWindow(v.window);
    if (!on && v.maximisedBeforeFullscreen && OnWayland() && !v.compositorDrawsTitleBar)
        sdl2::WatchMaximisedAfterFullscreen();
    v.fullscreenAsked = true;
    v.cursorMoved = true;
    v.cursorHeldX = cx;
    v.cursorHeldY = cy;
    return true;
}

void backend::SetWindowIcon(const uint32_t* argb, int width, int height) {
    auto& v = VideoState();
    if (v.window == nullptr || width <= 0 || height <= 0) return;
    // SDL copies the pixels into the window's icon (X11's _NET_WM_ICON); the surface only lends them.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(argb), width, height, 32, width * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (s == nullptr) return;
    SDL_SetWindowIcon(v.window, s);
    SDL_FreeSurface(s);
}

bool backend::IsFullscreen() { return sdl2::Fullscreen(); }

void backend::GetClientSize(int* width, int* height) {
    auto& v = VideoState();
    *width = 0;
    *height = 0;
    if (v.window == nullptr || sdl2::Minimised()) return;
    sdl2::ClientPixels(width, height);
}

void backend::GetClientOrigin(int* x, int* y) {
    *x = 0;
    *y = 0;
    if (VideoState().window == nullptr) return;
    SDL_GetWindowPosition(VideoState().window, x, y);
    sdl2::ToPixels(x, y);
}

void backend::GetCursorScreen(int* x, int* y) {
    auto& v = VideoState();
    *x = 0;
    *y = 0;
    if (v.window == nullptr) return;
    // The window jumped into or out of fullscreen under a still cursor: SDL's window-relative and global
    // positions both keep the old window's place until the cursor moves, so the cursor is where it was.
    if (v.cursorMoved) {
        *x = v.cursorHeldX;
        *y = v.cursorHeldY;
        return;
    }
    // Over our window the motion events are exact; the global state can lag behind them (X servers without
    // raw input events), so it serves only while the cursor is elsewhere, and Wayland has none.
    const bool over = SDL_GetMouseFocus() == v.window;
    if (!over && !OnWayland()) {
        SDL_GetGlobalMouseState(x, y);
        return;
    }
    SDL_GetMouseState(x, y);
    if (!over) {
        int w = 0, h = 0;
        SDL_GetWindowSize(v.window, &w, &h);
        BeyondNearestEdge(w, h, x, y);
    }
    int ox = 0, oy = 0;
    SDL_GetWindowPosition(v.window, &ox, &oy);
    *x += ox;
    *y += oy;
    sdl2::ToPixels(x, y);
}

namespace sdl2 {

bool Fullscreen() {
    return VideoState().window != nullptr && (SDL_GetWindowFlags(VideoState().window) & SDL_WINDOW_FULLSCREEN) != 0;
}
bool Minimised() {
    return VideoState().window != nullptr && (SDL_GetWindowFlags(VideoState().window) & SDL_WINDOW_MINIMIZED) != 0;
}

void ClientPixels(int* width, int* height) {
    auto& v = VideoState();
    SDL_GetWindowSize(v.window, width, height);
    // A renderer works in the buffer's pixels, which a high-DPI output makes larger than the window's units.
    if (v.renderer != nullptr) SDL_GetRendererOutputSize(v.renderer, width, height);
}

void ToPixels(int* x, int* y) {
    auto& v = VideoState();
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(v.window, &ww, &wh);
    ClientPixels(&pw, &ph);
    if (ww <= 0 || wh <= 0 || (pw == ww && ph == wh)) return;
    *x = static_cast<int>(static_cast<int64_t>(*x) * pw / ww);
    *y = static_cast<int>(static_cast<int64_t>(*y) * ph / wh);
}

}  // namespace sdl2

uint32_t backend::Ticks() {
    EnsureTimer();
    return static_cast<uint32_t>(SDL_GetTicks64());
}

void backend::ShowMessage(const char* captionUtf8, const char* textUtf8) {
    // Without a display there is nobody to show it to; the text is already on stderr.
    if (VideoState().window == nullptr && !(SDL_WasInit(SDL_INIT_VIDEO) & SDL_INIT_VIDEO)) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, captionUtf8, textUtf8, VideoState().window);
}
