// sdl2_wm_state.cpp -- fullscreen as the X11 window manager has it. SDL 2 keeps its fullscreen flag as the
// program last asked, so a window manager that ends fullscreen itself (its own key, a pager) leaves the flag
// set: each change of the window's _NET_WM_STATE says what is true, and SDL is told, so that its flag stays the
// one to read.
#include "sdl2_state.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace {

// Whether the window manager shows the window in fullscreen; false when it cannot say (not X11).
bool ManagerSaysFullscreen(SDL_Window* window, bool* fullscreen) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display* d = info.info.x11.display;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, info.info.x11.window, XInternAtom(d, "_NET_WM_STATE", False), 0, 64, False, XA_ATOM,
                           &type, &format, &count, &after, &data) != Success) {
        return false;
    }
    const Atom full = XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False);
    *fullscreen = false;
    if (data != nullptr && type == XA_ATOM && format == 32) {
        const Atom* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count; ++i) *fullscreen = *fullscreen || atoms[i] == full;
    }
    if (data != nullptr) XFree(data);
    return true;
#else
    (void)window;
    (void)fullscreen;
    return false;
#endif
}

// SDL's flag brought in line with the window manager's state.
void FollowWindowManager() {
    auto& v = sdl2::VideoState();
    bool managed = false;
    if (v.window == nullptr || !ManagerSaysFullscreen(v.window, &managed)) return;
    const bool flagged = sdl2::Fullscreen();
    // The game's own request counts once the window manager has carried it out; until then the state still
    // shows the old one.
    if (v.fullscreenAsked) {
        if (managed == flagged) v.fullscreenAsked = false;
        return;
    }
    if (managed != flagged) SDL_SetWindowFullscreen(v.window, managed ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace

namespace sdl2 {

void WatchWindowManager() {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
#endif
}

void WindowSystemEvent(const SDL_Event& e) {
#if defined(SDL_VIDEO_DRIVER_X11)
    const SDL_SysWMmsg* m = e.syswm.msg;
    if (m == nullptr || m->subsystem != SDL_SYSWM_X11 || VideoState().window == nullptr) return;
    const XEvent& x = m->msg.x11.event;
    if (x.type != PropertyNotify) return;
    if (x.xproperty.atom == XInternAtom(x.xproperty.display, "_NET_WM_STATE", False)) FollowWindowManager();
#else
    (void)e;
#endif
}

}  // namespace sdl2
