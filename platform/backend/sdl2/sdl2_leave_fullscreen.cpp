// sdl2_leave_fullscreen.cpp -- a maximised Wayland window leaving fullscreen with libdecor's title bar. The
// configure that ends fullscreen says maximised, but its size need not be the maximised one:
// - libdecor 0.1 (Debian 12) still takes the window for fullscreen when it works out the picture's size from it:
//   the picture keeps the whole output's size and the title bar goes on top, taller than the output (mutter: 1920 x
//   1104 on a 1080-high screen), with a title bar that takes no clicks and the bottom of the picture cut off;
// - mutter sometimes sizes it with the maximised width and the height the window had before it was maximised.
// A bare SDL program does the same. The window is watched for a while after fullscreen ends: maximised at another
// size than before fullscreen, it asks to be unmaximised and, once the compositor has answered, to be maximised
// again, which brings a configure that libdecor reads as maximised and mutter sizes in full. Both at once, mutter
// sometimes carried out the first last, so each waits for the answer to the one before.
#include "sdl2_state.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_WAYLAND)
#include <wayland-client.h>

#include "xdg-shell-client-protocol.h"
#endif

namespace sdl2 {

namespace {

// How long the watch lasts, and how often the window is asked again.
constexpr uint64_t kWatchUs = 3000000;
constexpr int kMostTries = 3;

}  // namespace

void WatchMaximisedAfterFullscreen() {
    Video& v = VideoState();
    v.remaximise = Video::Remaximise::Watch;
    v.remaximiseTries = 0;
    v.remaximiseUntilUs = NowUs() + kWatchUs;
}

void MendMaximised() {
#if defined(SDL_VIDEO_DRIVER_WAYLAND)
    Video& v = VideoState();
    if (v.remaximise == Video::Remaximise::Off) return;
    SDL_Window* window = v.window;
    if (window == nullptr || NowUs() > v.remaximiseUntilUs) {
        v.remaximise = Video::Remaximise::Off;
        return;
    }
    const Uint32 flags = SDL_GetWindowFlags(window);
    if ((flags & SDL_WINDOW_FULLSCREEN) != 0) return;  // fullscreen not ended yet
    const bool maximised = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    if (v.remaximise == Video::Remaximise::Unmaximising) {
        if (maximised) return;  // not answered yet
        v.remaximise = Video::Remaximise::Watch;
        SDL_MaximizeWindow(window);
        return;
    }
    if (!maximised) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w == v.maximisedW && h == v.maximisedH) {
        v.remaximise = Video::Remaximise::Off;
        return;
    }
    if (v.remaximiseTries == kMostTries) return;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND ||
        info.info.wl.xdg_toplevel == nullptr) {
        v.remaximise = Video::Remaximise::Off;
        return;
    }
    ++v.remaximiseTries;
    v.remaximise = Video::Remaximise::Unmaximising;
    xdg_toplevel_unset_maximized(info.info.wl.xdg_toplevel);
    wl_display_flush(info.info.wl.display);
#endif
}

}  // namespace sdl2
