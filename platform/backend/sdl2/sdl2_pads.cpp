// sdl2_pads.cpp -- game controllers: SDL's controller events as pad events that know nothing of SDL.
// SDL itself reads SDL_GAMECONTROLLERCONFIG, SDL_GAMECONTROLLERCONFIG_FILE and SDL_GAMECONTROLLER_IGNORE_DEVICES
// (Steam sets them) and SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS; nothing here sets a hint, so the player's own
// settings stay in force.
#include "sdl2_pads.h"

#include "sdl2_state.h"

#include <map>

namespace {

// Turns SDL's controller events into pad events and keeps the open controllers they refer to.
// StartPads only records the wish; each Pump calls StartPadsWhenShown, which starts the subsystem
// once a frame has been shown, and Translate then hands PadEvent the events it has no case for. A
// pad's add event opens it and enters it in the map, its remove event closes it, and button and
// axis events count only in between.
struct Pads {
    bool wanted = false;
    bool started = false;
    // Keyed by instance id, which stays with a pad while it is connected; each entry holds one
    // open handle, closed when the pad is removed.
    std::map<SDL_JoystickID, SDL_GameController*> open;
};

Pads& OpenPads() {
    static Pads pads;
    return pads;
}

// Buttons without a case, such as the shoulders and stick clicks, give -1, which PadEvent drops.
int ButtonOf(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return kPadA;
        case SDL_CONTROLLER_BUTTON_B: return kPadB;
        case SDL_CONTROLLER_BUTTON_X: return kPadX;
        case SDL_CONTROLLER_BUTTON_Y: return kPadY;
        case SDL_CONTROLLER_BUTTON_BACK: return kPadBack;
        case SDL_CONTROLLER_BUTTON_START: return kPadStart;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return kPadDpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return kPadDpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return kPadDpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return kPadDpadRight;
        default: return -1;
    }
}

// The triggers give -1 too, so only the two sticks report movement.
int AxisOf(Uint8 a) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX: return kPadLeftX;
        case SDL_CONTROLLER_AXIS_LEFTY: return kPadLeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX: return kPadRightX;
        case SDL_CONTROLLER_AXIS_RIGHTY: return kPadRightY;
        default: return -1;
    }
}

}  // namespace

void backend::StartPads() { OpenPads().wanted = true; }

void sdl2::StartPadsWhenShown() {
    Pads& p = OpenPads();
    if (!p.wanted || p.started || VideoState().framesShown == 0) return;
    // Set before the attempt, so a failed start is logged once and not tried again at every pump.
    p.started = true;
    // The pads already plugged in arrive as added devices at the next poll.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) SDL_Log("no game controllers: %s", SDL_GetError());
}

// Writes to out only when it returns true.
bool sdl2::PadEvent(const SDL_Event& e, BackendEvent* out) {
    Pads& p = OpenPads();
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);  // a device index here
            if (c == nullptr) return false;
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            if (p.open.count(id) != 0) {  // reported again
                // SDL counts opens of the same device, so this gives back only the extra one and
                // the stored handle stays valid.
                SDL_GameControllerClose(c);
                return false;
            }
            p.open[id] = c;
            *out = BackendEvent::Pad(true, id);
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = p.open.find(e.cdevice.which);  // an instance id here
            if (it == p.open.end()) return false;
            SDL_GameControllerClose(it->second);
            p.open.erase(it);
            *out = BackendEvent::Pad(false, e.cdevice.which);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const int b = ButtonOf(e.cbutton.button);
            if (b < 0 || p.open.count(e.cbutton.which) == 0) return false;
            *out = BackendEvent::PadButton(e.type == SDL_CONTROLLERBUTTONDOWN, e.cbutton.which, b);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const int a = AxisOf(e.caxis.axis);
            // The value goes on as SDL gives it, -32768 to 32767, with no dead zone applied.
            if (a < 0 || p.open.count(e.caxis.which) == 0) return false;
            *out = BackendEvent::PadAxis(e.caxis.which, a, e.caxis.value);
            return true;
        }
        default: return false;
    }
}
