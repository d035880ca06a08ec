// sdl2_events.cpp -- SDL2 events turned into backend events, with SDL keys mapped to virtual-key codes.
#include "backend.h"
#include "sdl2_pads.h"
#include "sdl2_state.h"

#include <SDL.h>

#include <algorithm>
#include <deque>

namespace {

// The longest sleep of a rest while a joystick is present (see backend::Rest).
constexpr int kJoystickRestStepMs = 4;

// Whether SDL would poll its joysticks in a wait: the subsystem is up and a device is there.
bool JoysticksPresent() { return SDL_WasInit(SDL_INIT_JOYSTICK) != 0 && SDL_NumJoysticks() > 0; }

std::deque<BackendEvent>& Events() {
    static std::deque<BackendEvent> events;
    return events;
}

void Emit(const BackendEvent& e) { Events().push_back(e); }

// Virtual-key codes of the keys a player may press; letters and digits share their ASCII codes.
int VirtualKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return vk::kF1 + (key - SDLK_F1);
    switch (key) {
        case SDLK_UP: return vk::kUp;
        case SDLK_DOWN: return vk::kDown;
        case SDLK_LEFT: return vk::kLeft;
        case SDLK_RIGHT: return vk::kRight;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return vk::kReturn;
        case SDLK_ESCAPE: return vk::kEscape;
        case SDLK_SPACE: return vk::kSpace;
        case SDLK_BACKSPACE: return vk::kBack;
        case SDLK_TAB: return vk::kTab;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return vk::kShift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return vk::kControl;
        case SDLK_LALT:
        case SDLK_RALT: return vk::kMenu;
        default: return 0;
    }
}

void Translate(const SDL_Event& e) {
    auto& v = sdl2::VideoState();
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int vk = VirtualKey(e.key.keysym.sym);
            if (vk != 0) Emit(BackendEvent::Key(e.type == SDL_KEYDOWN, vk));
            break;
        }
        case SDL_MOUSEMOTION:
            // SDL repeats the old position itself when the window changes; only a real move counts.
            if (e.motion.xrel != 0 || e.motion.yrel != 0) v.cursorMoved = false;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = -1;
            if (e.button.button == SDL_BUTTON_LEFT) button = 0;
            if (e.button.button == SDL_BUTTON_RIGHT) button = 1;
            if (button >= 0) Emit(BackendEvent::Button(e.type == SDL_MOUSEBUTTONDOWN, button));
            break;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                // With whether the window is minimised as its focus changes.
                case SDL_WINDOWEVENT_FOCUS_GAINED: Emit(BackendEvent::Focus(true, sdl2::Minimised())); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: Emit(BackendEvent::Focus(false, sdl2::Minimised())); break;
                // The pointer crossed into the window: SDL has its real place from the crossing, although the
                // motion it reports for it is a zero move.
                case SDL_WINDOWEVENT_ENTER: v.cursorMoved = false; break;
                case SDL_WINDOWEVENT_MINIMIZED: Emit(BackendEvent::Resize(0, 0)); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    v.surface = nullptr;  // a new surface: its bars are drawn afresh
                    v.pace.Restart();     // and the new size is shown at once
                    int w = 0, h = 0;
                    if (v.window) sdl2::ClientPixels(&w, &h);
                    Emit(BackendEvent::Resize(w, h));
                    break;
                }
                case SDL_WINDOWEVENT_EXPOSED:
                    v.pace.Restart();  // shown again at once, bars and all
                    v.surface = nullptr;
                    break;
                case SDL_WINDOWEVENT_CLOSE: Emit(BackendEvent::Close()); break;
                default: break;
            }
            break;
        case SDL_QUIT:
            sdl2::EndIfDisplayLost();
            Emit(BackendEvent::Close());
            break;
        case SDL_SYSWMEVENT:
            sdl2::WindowSystemEvent(e);
            sdl2::VisibilityEvent(e);
            break;
        default: {
            BackendEvent pad{};
            if (sdl2::PadEvent(e, &pad)) Emit(pad);
            break;
        }
    }
}

}  // namespace

void backend::Pump() {
    if (!(SDL_WasInit(SDL_INIT_EVENTS) & SDL_INIT_EVENTS)) return;
    sdl2::StartPadsWhenShown();
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(e);
    sdl2::MendMaximised();
    sdl2::PresentPending();
}

bool backend::PollEvent(BackendEvent* event) {
    if (Events().empty()) return false;
    *event = Events().front();
    Events().pop_front();
    return true;
}

void backend::Rest() {
    if (!(SDL_WasInit(SDL_INIT_EVENTS) & SDL_INIT_EVENTS)) return;
    auto& v = sdl2::VideoState();
    // Unseen, nothing is shown and a pass still draws the whole logical screen: the pace skips slots.
    v.pace.BeginRest(sdl2::NowUs(), sdl2::Unseen());
    for (;;) {
        if (!Events().empty()) return;  // handed over by the next pump, after the ticks already due
        // A Wayland compositor that has not yet answered the last frame's callback takes no frame yet, and its
        // answer makes the next one due at once; one that withholds its answer sees nothing, and the pace of the
        // unseen is kept.
        const bool wanted = sdl2::FrameWanted();
        const uint64_t now = sdl2::NowUs();
        if (v.pace.Due(now) && (wanted || sdl2::Unseen())) {
            // This frame is the next pass's to draw; one left over from before the rest would be a frame late.
            v.DropFrame();
            v.pace.Woke();
            return;
        }
        // Motion wakes this too, but it is no message: the cursor is read at the next tick.
        SDL_Event e;
        const uint64_t until = v.pace.Due(now) ? now + v.pace.PeriodUs() : v.pace.NextUs();
        const int ms = static_cast<int>((until - now + 999) / 1000);
        if (JoysticksPresent()) {
            // SDL's wait turns into a poll every millisecond while a joystick is there; short sleeps of our own
            // wake a quarter as often and still hand input over well within a tick.
            SDL_Delay(static_cast<Uint32>(std::min(ms, kJoystickRestStepMs)));
            if (SDL_PollEvent(&e)) Translate(e);
        } else if (SDL_PollEvent(&e)) {
            Translate(e);
            // On Wayland the rest waits on the display's socket rather than in SDL: the answer to a frame
            // callback is no event of SDL's, and must end it too.
        } else if (!sdl2::WaitDisplay(ms) && SDL_WaitEventTimeout(&e, ms)) {
            Translate(e);
        }
    }
}

void backend::WaitEvent() {
    if (!(SDL_WasInit(SDL_INIT_EVENTS) & SDL_INIT_EVENTS)) return;
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, 10)) Translate(e);
}
