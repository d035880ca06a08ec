// sdl2_decoration.cpp -- whether the Wayland compositor draws the window's title bar itself. SDL asks for one
// drawn by the compositor where it offers that (xdg-decoration), and leaves it to libdecor's plugins where it
// does not or answers that the program draws it; only then can a missing plugin leave the window bare. The
// compositor is asked the same question about a window of our own that is never shown, on a queue of SDL's
// connection that SDL does not read, so SDL's objects and events are untouched.
#include "sdl2_state.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>

#if defined(SDL_VIDEO_DRIVER_WAYLAND)
#include <wayland-client.h>

#include "xdg-decoration-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace {

struct Globals {
    wl_compositor* compositor = nullptr;
    xdg_wm_base* shell = nullptr;
    zxdg_decoration_manager_v1* decorations = nullptr;
};

template <typename T>
T* Bind(wl_registry* registry, uint32_t name, const wl_interface* interface) {
    return static_cast<T*>(wl_registry_bind(registry, name, interface, 1));
}

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* g = static_cast<Globals*>(data);
    if (g->compositor == nullptr && std::strcmp(interface, wl_compositor_interface.name) == 0) {
        g->compositor = Bind<wl_compositor>(registry, name, &wl_compositor_interface);
    } else if (g->shell == nullptr && std::strcmp(interface, xdg_wm_base_interface.name) == 0) {
        g->shell = Bind<xdg_wm_base>(registry, name, &xdg_wm_base_interface);
    } else if (g->decorations == nullptr && std::strcmp(interface, zxdg_decoration_manager_v1_interface.name) == 0) {
        g->decorations = Bind<zxdg_decoration_manager_v1>(registry, name, &zxdg_decoration_manager_v1_interface);
    }
}
void GlobalRemoved(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistry{Global, GlobalRemoved};

void Ping(void*, xdg_wm_base* shell, uint32_t serial) { xdg_wm_base_pong(shell, serial); }
const xdg_wm_base_listener kShell{Ping};

void Mode(void* data, zxdg_toplevel_decoration_v1*, uint32_t mode) { *static_cast<uint32_t*>(data) = mode; }
const zxdg_toplevel_decoration_v1_listener kDecoration{Mode};

// The mode the compositor answers for a toplevel that asks for decorations drawn by the compositor, as SDL's
// window does; 0 when it offers none.
uint32_t AnsweredMode(wl_display* display, wl_event_queue* queue, const Globals& g) {
    if (g.compositor == nullptr || g.shell == nullptr || g.decorations == nullptr) return 0;
    xdg_wm_base_add_listener(g.shell, &kShell, nullptr);
    wl_surface* surface = wl_compositor_create_surface(g.compositor);
    xdg_surface* shellSurface = xdg_wm_base_get_xdg_surface(g.shell, surface);
    xdg_toplevel* toplevel = xdg_surface_get_toplevel(shellSurface);
    zxdg_toplevel_decoration_v1* decoration =
        zxdg_decoration_manager_v1_get_toplevel_decoration(g.decorations, toplevel);
    uint32_t mode = 0;
    zxdg_toplevel_decoration_v1_add_listener(decoration, &kDecoration, &mode);
    zxdg_toplevel_decoration_v1_set_mode(decoration, ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE);
    // The first commit, without a picture, asks for the first configure, which carries the mode; a compositor
    // may send it after the round trip's answer.
    wl_surface_commit(surface);
    for (int i = 0; i < 4 && mode == 0; ++i) {
        if (wl_display_roundtrip_queue(display, queue) < 0) break;
    }
    zxdg_toplevel_decoration_v1_destroy(decoration);
    xdg_toplevel_destroy(toplevel);
    xdg_surface_destroy(shellSurface);
    wl_surface_destroy(surface);
    return mode;
}

}  // namespace

namespace sdl2 {

bool CompositorDrawsTitleBar() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (VideoState().window == nullptr || !SDL_GetWindowWMInfo(VideoState().window, &info) ||
        info.subsystem != SDL_SYSWM_WAYLAND) {
        return false;
    }
    wl_display* display = info.info.wl.display;
    wl_event_queue* queue = wl_display_create_queue(display);
    auto* wrapped = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapped), queue);
    wl_registry* registry = wl_display_get_registry(wrapped);
    Globals g;
    wl_registry_add_listener(registry, &kRegistry, &g);
    uint32_t mode = 0;
    if (wl_display_roundtrip_queue(display, queue) >= 0) mode = AnsweredMode(display, queue, g);
    if (g.decorations != nullptr) zxdg_decoration_manager_v1_destroy(g.decorations);
    if (g.shell != nullptr) xdg_wm_base_destroy(g.shell);
    if (g.compositor != nullptr) wl_compositor_destroy(g.compositor);
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(wrapped);
    wl_display_flush(display);
    wl_event_queue_destroy(queue);
    return mode == ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE;
}

}  // namespace sdl2

#else

namespace sdl2 {
bool CompositorDrawsTitleBar() { return false; }
}  // namespace sdl2

#endif
