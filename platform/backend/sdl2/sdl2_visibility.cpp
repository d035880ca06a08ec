// sdl2_visibility.cpp -- whether anybody can see the window (on Wayland, as its frame callbacks tell: see
// sdl2_frame_callbacks.cpp). On X11, SDL reports a window that the window manager unmaps (iconified) as
// minimised, but not one whose frame it unmaps (i3's workspaces out of sight: the window itself stays mapped,
// unviewable, its WM_STATE Withdrawn) nor one that other windows cover entirely. Both are read from the X server:
// the map state and WM_STATE at each change of the window's place or state, and the visibility the server
// reports, which also tells when the window can be seen again.
#include "sdl2_state.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// ICCCM's WM_STATE values.
constexpr long kWithdrawnState = 0;
constexpr long kIconicState = 3;

// The window manager's WM_STATE of the window, or -1 when it has set none (no window manager).
long WmState(Display* d, Window w) {
    const Atom wmState = XInternAtom(d, "WM_STATE", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long state = -1;
    if (XGetWindowProperty(d, w, wmState, 0, 2, False, wmState, &type, &format, &count, &after, &data) == Success &&
        data != nullptr && format == 32 && count >= 1) {
        state = reinterpret_cast<const long*>(data)[0];
    }
    if (data != nullptr) XFree(data);
    return state;
}

// Viewable (every ancestor mapped) and not put away by the window manager. A manager may mark the window before it
// unmaps the frame or after: either tells.
bool Viewable(Display* d, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a)) return true;
    const long state = WmState(d, w);
    return a.map_state == IsViewable && state != kWithdrawnState && state != kIconicState;
}

// The window's own display and id; false when it is not an X11 window.
bool X11Window(Display** d, Window* w) {
    SDL_Window* window = sdl2::VideoState().window;
    if (window == nullptr) return false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    *d = info.info.x11.display;
    *w = info.info.x11.window;
    return true;
}

// Seen again: the next frame is shown at once, bars and all (the server kept nothing of an unviewable window).
void Changed(bool wasUnseen) {
    auto& v = sdl2::VideoState();
    if (wasUnseen && !sdl2::Unseen()) {
        v.pace.Restart();
        v.surface = nullptr;
    }
}
#endif

}  // namespace

namespace sdl2 {

void WatchVisibility() {
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* d = nullptr;
    Window w = 0;
    if (!X11Window(&d, &w)) return;
    // SDL does not ask for visibility changes: added to what it asks for.
    XWindowAttributes a;
    if (XGetWindowAttributes(d, w, &a)) XSelectInput(d, w, a.your_event_mask | VisibilityChangeMask);
#endif
}

void VisibilityEvent(const SDL_Event& e) {
#if defined(SDL_VIDEO_DRIVER_X11)
    const SDL_SysWMmsg* m = e.syswm.msg;
    auto& v = VideoState();
    Display* d = nullptr;
    Window w = 0;
    if (m == nullptr || m->subsystem != SDL_SYSWM_X11 || !X11Window(&d, &w)) return;
    const XEvent& x = m->msg.x11.event;
    if (x.xany.window != w) return;
    const bool wasUnseen = Unseen();
    switch (x.type) {
        case VisibilityNotify:
            v.obscured = x.xvisibility.state == VisibilityFullyObscured;
            v.unviewable = !Viewable(d, w);
            break;
        case MapNotify:
        case UnmapNotify:
        case ReparentNotify: v.unviewable = !Viewable(d, w); break;
        case PropertyNotify:
            if (x.xproperty.atom == XInternAtom(d, "WM_STATE", False)) v.unviewable = !Viewable(d, w);
            break;
        default: return;
    }
    Changed(wasUnseen);
#else
    (void)e;
#endif
}

bool Unseen() {
    const auto& v = VideoState();
    return Minimised() || v.unviewable || v.obscured || FramesWithheld();
}

}  // namespace sdl2
