// sdl2_display_lost.cpp -- a Wayland compositor that dies under the game. SDL's Wayland driver turns the broken
// connection into a quit request, which the game would take for the player's close and end with status 0;
// Xlib ends a program whose X server went away with status 1 and a reason. The lost connection is told apart
// from a close by the display's own error, and ends the game the same way.
#include "sdl2_state.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(SDL_VIDEO_DRIVER_WAYLAND)
#include <wayland-client.h>
#endif

namespace sdl2 {

void EndIfDisplayLost() {
#if defined(SDL_VIDEO_DRIVER_WAYLAND)
    SDL_Window* window = VideoState().window;
    if (window == nullptr) return;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return;
    const int error = wl_display_get_error(info.info.wl.display);
    if (error == 0) return;
    const char* name = std::getenv("WAYLAND_DISPLAY");
    std::fprintf(stderr, "window: the connection to the Wayland compositor (%s) was lost: %s\n",
                 name != nullptr && *name != '\0' ? name : "wayland-0", std::strerror(error));
    std::fflush(stderr);
    std::exit(1);
#endif
}

}  // namespace sdl2
