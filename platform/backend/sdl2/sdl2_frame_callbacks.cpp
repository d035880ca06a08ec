// sdl2_frame_callbacks.cpp -- frames at the pace a Wayland compositor asks for them. A compositor tells no client
// that its window is minimised or out of sight; it stops answering the window's frame callbacks instead. Each
// frame shown asks for the next callback (wl_surface.frame, carried by the commit of the frame's buffer) and no
// other frame is shown until the compositor answers it, and then at once; a question unanswered for a few display
// frames means that nobody sees the window. The callbacks come on a queue of our own, so that SDL's dispatching leaves
// them to us, and the rest of --low-power waits on the display's socket as well as on the time, so that the answer ends
// it at once.
//
// Not a vsync'd swap: SDL's waits on the same callbacks, but blocks the game loop (up to ten frames each time
// when none comes), and the loop must never block on the display; the default loop would then wait too.
#include "sdl2_state.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <poll.h>

#if defined(SDL_VIDEO_DRIVER_WAYLAND)
#include <wayland-client.h>
#endif

namespace {

// Display frames a compositor that shows the window takes at most to answer.
constexpr uint64_t kAnswerFrames = 3;

#if defined(SDL_VIDEO_DRIVER_WAYLAND)
struct Frames {
    wl_display* display = nullptr;
    wl_event_queue* queue = nullptr;
    wl_surface* surface = nullptr;  // SDL's surface, wrapped so that its callbacks come on `queue`
    wl_callback* asked = nullptr;   // the question of the last frame shown, unanswered
    uint64_t askedUs = 0;
};

Frames& FrameCallbacks() {
    static Frames frames;
    return frames;
}

void Answered(void*, wl_callback* callback, uint32_t) {
    auto& f = FrameCallbacks();
    wl_callback_destroy(callback);
    if (callback == f.asked) f.asked = nullptr;
}

const wl_callback_listener kListener = {Answered};

// Takes the answers already read from the socket (by SDL's pump or our own wait).
void TakeAnswers() {
    auto& f = FrameCallbacks();
    if (f.queue == nullptr) return;
    const bool waited = f.asked != nullptr;
    wl_display_dispatch_queue_pending(f.display, f.queue);
    // The answer is the compositor's moment for the next frame, the first after being out of sight too: a frame
    // kept for the grid's next slot could miss the compositor's next redraw and wait a whole frame more.
    if (waited && f.asked == nullptr) sdl2::VideoState().pace.Restart();
}
#endif

}  // namespace

namespace sdl2 {

void WatchFrameCallbacks() {
#if defined(SDL_VIDEO_DRIVER_WAYLAND)
    auto& f = FrameCallbacks();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (VideoState().window == nullptr || !SDL_GetWindowWMInfo(VideoState().window, &info) ||
        info.subsystem != SDL_SYSWM_WAYLAND) {
        return;
    }
    f.display = info.info.wl.display;
    f.queue = wl_display_create_queue(f.display);
    f.surface = static_cast<wl_surface*>(wl_proxy_create_wrapper(info.info.wl.surface));
    if (f.queue == nullptr || f.surface == nullptr) {
        StopFrameCallbacks();
        return;
    }
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(f.surface), f.queue);
#endif
}

void StopFrameCallbacks() {
#if defined(SDL_VIDEO_DRIVER_WAYLAND)
    auto& f = FrameCallbacks();
    if (f.asked != nullptr) wl_callback_destroy(f.asked);
    if (f.surface != nullptr) wl_proxy_wrapper_destroy(f.surface);
    if (f.queue != nullptr) wl_event_queue_destroy(f.queue);
    f = Frames{};
#endif
}

bool FrameWanted() {
#if defined(SDL_VIDEO_DRIVER_WAYLAND)
    TakeAnswers();
    return FrameCallbacks().asked == nullptr;
#else
    return true;
#endif
}

void FrameShowing() {
#if defined(SDL_VIDEO_DRIVER_WAYLAND)
    auto& f = FrameCallbacks();
    if (f.surface == nullptr) return;
    if (f.asked != nullptr) wl_callback_destroy(f.asked);
    f.asked = wl_surface_frame(f.surface);
    wl_callback_add_listener(f.asked, &kListener, nullptr);
    f.askedUs = NowUs();
#endif
}

bool FramesWithheld() {
#if defined(SDL_VIDEO_DRIVER_WAYLAND)
    // The answer may have come meanwhile: a loop that draws nothing while unseen has no frame to show, and would
    // otherwise never look.
    TakeAnswers();
    const auto& f = FrameCallbacks();
    return f.asked != nullptr && NowUs() - f.askedUs > kAnswerFrames * VideoState().pace.PeriodUs();
#else
    return false;
#endif
}

bool WaitDisplay(int ms) {
#if defined(SDL_VIDEO_DRIVER_WAYLAND)
    auto& f = FrameCallbacks();
    if (f.queue == nullptr) return false;
    // Answers already read are taken first; only then may the socket be read.
    while (wl_display_prepare_read_queue(f.display, f.queue) != 0) {
        wl_display_dispatch_queue_pending(f.display, f.queue);
    }
    wl_display_flush(f.display);
    pollfd p{wl_display_get_fd(f.display), POLLIN, 0};
    if (poll(&p, 1, ms) > 0 && (p.revents & POLLIN)) {
        wl_display_read_events(f.display);
    } else {
        wl_display_cancel_read(f.display);
    }
    TakeAnswers();
    return true;
#else
    (void)ms;
    return false;
#endif
}

}  // namespace sdl2
