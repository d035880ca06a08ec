// sdl2_leave_fullscreen.cpp -- a maximised Wayland window leaving fullscreen with libdecor's title bar. The first
// configure after fullscreen ends says maximised, and libdecor (0.1) still takes the window for fullscreen when it
// works out the picture's size from it: the picture keeps the whole output's size and the title bar goes on top,
// taller than the output (mutter: 1920 x 1104 on a 1080-high screen), with a title bar that takes no clicks and the
// bottom of the picture cut off. A bare SDL program does the same. Asking for the maximised state once more brings
// another configure, which libdecor now reads as maximised. Only then: libdecor 0.2 (Debian 13) sizes it right.
#include "sdl2_state.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_WAYLAND)
#include <wayland-client.h>

#include "xdg-shell-client-protocol.h"
#endif

namespace sdl2 {

void MendMaximisedAfterFullscreen() {
#if defined(SDL_VIDEO_DRIVER_WAYLAND)
    SDL_Window* window = VideoState().window;
    if (window == nullptr || (SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED) == 0) return;
    // SDL has taken the compositor's answer to the end of fullscreen: a maximised window as large as the whole
    // display has no room left for its title bar.
    SDL_Rect display;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0 || w < display.w || h < display.h) {
        return;
    }
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return;
    if (info.info.wl.xdg_toplevel == nullptr) return;
    xdg_toplevel_unset_maximized(info.info.wl.xdg_toplevel);
    xdg_toplevel_set_maximized(info.info.wl.xdg_toplevel);
    wl_display_flush(info.info.wl.display);
#endif
}

}  // namespace sdl2
