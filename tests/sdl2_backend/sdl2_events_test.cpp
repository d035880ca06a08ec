// sdl2_events_test.cpp -- what the SDL2 backend reports for every key it maps and every button and axis an SDL
// game controller has, through its own adapter: SDL's events are made by SDL (a pushed key event, a virtual
// controller's state), and read back as the backend events the layer gets from backend::Pump.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "backend.h"
#include "sdl2/sdl2_state.h"
#include "virtual_keys.h"

namespace {

// Pumps once, then polls until the backend has nothing more to give, so the result holds every
// event pending at that moment, oldest first. Draining fully matters: the tests check exact
// counts, and an event left in the queue would be counted against the next key, button or axis.
std::vector<BackendEvent> PumpEvents() {
    backend::Pump();
    std::vector<BackendEvent> out;
    BackendEvent ev{};
    while (backend::PollEvent(&ev)) out.push_back(ev);
    return out;
}

// Keeps SDL running for a whole suite instead of for each test. A fixture derived from this one
// forms its own suite and inherits the static functions, so SDL is started and shut down again for
// it.
class Sdl2Events : public ::testing::Test {
protected:
    // The driver variable and the hints have to be set before SDL starts the subsystems that read
    // them; set later, they could leave a real display or controller in play.
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // Only the virtual controller below: no device of the machine the test runs on.
        SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
        SDL_SetHint("SDL_JOYSTICK_LINUX_CLASSIC", "0");
        // Only events are started here. The controller subsystem is left to the backend, which
        // lets the pad fixture check that the backend really started it.
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_Quit(); }
};

// Every key the backend maps, and keys it leaves out, as SDL reports them.
TEST_F(Sdl2Events, EachKeyIsItsVirtualKeyAndOthersAreLeftOut) {
    struct Case {
        SDL_Keycode sdl;
        int vk;  // 0: no event
    };
    // Left and right modifiers share one code, as do Return and the keypad's Enter. The F11 row
    // expects kF1 + 10, so it also checks that the function keys count upwards without a gap.
    const Case cases[] = {
        {SDLK_a, 'A'},
        {SDLK_m, 'M'},
        {SDLK_z, 'Z'},
        {SDLK_0, '0'},
        {SDLK_9, '9'},
        {SDLK_F1, vk::kF1},
        {SDLK_F11, vk::kF1 + 10},
        {SDLK_F12, vk::kF12},
        {SDLK_UP, vk::kUp},
        {SDLK_DOWN, vk::kDown},
        {SDLK_LEFT, vk::kLeft},
        {SDLK_RIGHT, vk::kRight},
        {SDLK_RETURN, vk::kReturn},
        {SDLK_KP_ENTER, vk::kReturn},
        {SDLK_ESCAPE, vk::kEscape},
        {SDLK_SPACE, vk::kSpace},
        {SDLK_BACKSPACE, vk::kBack},
        {SDLK_TAB, vk::kTab},
        {SDLK_LSHIFT, vk::kShift},
        {SDLK_RSHIFT, vk::kShift},
        {SDLK_LCTRL, vk::kControl},
        {SDLK_RCTRL, vk::kControl},
        {SDLK_LALT, vk::kMenu},
        {SDLK_RALT, vk::kMenu},
        {SDLK_CAPSLOCK, 0},
        {SDLK_F13, 0},
        {SDLK_KP_8, 0},
        {SDLK_LGUI, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.sdl));
        for (const bool down : {true, false}) {
            // Zeroed for each push, so fields not set below, such as the repeat count, are 0 and
            // the press is a fresh one.
            SDL_Event e{};
            e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.sym = c.sdl;
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
            const std::vector<BackendEvent> got = PumpEvents();
            // A key that is left out must be silent on release as well as on press; the continue
            // also keeps got[0] from being read on an empty vector.
            if (c.vk == 0) {
                EXPECT_TRUE(got.empty());
                continue;
            }
            ASSERT_EQ(got.size(), 1u);
            EXPECT_EQ(got[0].type, down ? BackendEventType::KeyDown : BackendEventType::KeyUp);
            EXPECT_EQ(got[0].key.vk, c.vk);
        }
    }
}

// A virtual controller of SDL's own, plugged in once the backend has started its pads.
class Sdl2Pad : public Sdl2Events {
protected:
    // The order matters: the pads are requested and the frame count is raised before the pump, and
    // the virtual controller is attached only after the subsystem is known to run, since attaching
    // needs it.
    void SetUp() override {
        backend::StartPads();
        sdl2::VideoState().framesShown = 1;  // pads start once the window has shown a frame
        PumpEvents();
        ASSERT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u) << "the backend did not start SDL's controllers";
        // Sized by SDL's own controller enums and given no hats, so the tests can pass a
        // controller button or axis as the raw index and the d-pad arrives as buttons.
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        joystick_ = SDL_JoystickOpen(index);
        ASSERT_NE(joystick_, nullptr) << SDL_GetError();
        for (const BackendEvent& ev : PumpEvents()) {
            if (ev.type == BackendEventType::PadAdded) pad_ = ev.pad.pad;
        }
        // SDL's instance id is the number expected in events, not the device index returned by the
        // attach call. Without a PadAdded event pad_ stays -1, which no opened joystick has.
        ASSERT_EQ(pad_, SDL_JoystickInstanceID(joystick_)) << "the controller was not reported as added";
    }
    // Runs even when SetUp stopped at a failed assertion, hence the null check. The last pump
    // clears the removal event before the next test.
    void TearDown() override {
        if (joystick_ != nullptr) SDL_JoystickClose(joystick_);
        SDL_JoystickDetachVirtual(0);
        PumpEvents();
    }
    // The pad events that follow one change of the controller's state.
    std::vector<BackendEvent> PadEventsAfter(bool button, int which, int value) {
        // These setters only store the new state; SDL turns it into an event at the joystick
        // update during the next pump. Setting a value the control already has gives no event.
        if (button) {
            SDL_JoystickSetVirtualButton(joystick_, which, static_cast<Uint8>(value));
        } else {
            SDL_JoystickSetVirtualAxis(joystick_, which, static_cast<Sint16>(value));
        }
        std::vector<BackendEvent> out;
        for (const BackendEvent& ev : PumpEvents()) {
            if (ev.type != BackendEventType::PadAdded && ev.type != BackendEventType::PadRemoved) out.push_back(ev);
        }
        return out;
    }
    SDL_Joystick* joystick_ = nullptr;
    int pad_ = -1;
};

TEST_F(Sdl2Pad, EveryControllerButtonIsItsPadButtonOrLeftOut) {
    struct Case {
        SDL_GameControllerButton sdl;
        int pad;  // a PadButton, or -1: no event
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, kPadA},
        {SDL_CONTROLLER_BUTTON_B, kPadB},
        {SDL_CONTROLLER_BUTTON_X, kPadX},
        {SDL_CONTROLLER_BUTTON_Y, kPadY},
        {SDL_CONTROLLER_BUTTON_BACK, kPadBack},
        {SDL_CONTROLLER_BUTTON_GUIDE, -1},
        {SDL_CONTROLLER_BUTTON_START, kPadStart},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, -1},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, -1},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, -1},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, -1},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, kPadDpadUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kPadDpadDown},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kPadDpadLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kPadDpadRight},
        {SDL_CONTROLLER_BUTTON_MISC1, -1},
        {SDL_CONTROLLER_BUTTON_PADDLE1, -1},
        {SDL_CONTROLLER_BUTTON_PADDLE2, -1},
        {SDL_CONTROLLER_BUTTON_PADDLE3, -1},
        {SDL_CONTROLLER_BUTTON_PADDLE4, -1},
        {SDL_CONTROLLER_BUTTON_TOUCHPAD, -1},
    };
    // Compares row counts, so an SDL with more buttons fails here until a row is added for each
    // new one.
    ASSERT_EQ(sizeof cases / sizeof cases[0], static_cast<size_t>(SDL_CONTROLLER_BUTTON_MAX)) << "every button";
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.sdl));
        for (const bool down : {true, false}) {
            const std::vector<BackendEvent> got = PadEventsAfter(true, c.sdl, down ? 1 : 0);
            if (c.pad < 0) {
                EXPECT_TRUE(got.empty());
                continue;
            }
            ASSERT_EQ(got.size(), 1u);
            EXPECT_EQ(got[0].type, down ? BackendEventType::PadButtonDown : BackendEventType::PadButtonUp);
            EXPECT_EQ(got[0].padButton.pad, pad_);
            EXPECT_EQ(got[0].padButton.button, c.pad);
        }
    }
}

TEST_F(Sdl2Pad, EveryControllerAxisIsItsPadAxisAtItsValueOrLeftOut) {
    struct Case {
        SDL_GameControllerAxis sdl;
        int pad;  // a PadAxis, or -1: no event
    };
    const Case cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, kPadLeftX},   {SDL_CONTROLLER_AXIS_LEFTY, kPadLeftY},
        {SDL_CONTROLLER_AXIS_RIGHTX, kPadRightX}, {SDL_CONTROLLER_AXIS_RIGHTY, kPadRightY},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, -1},    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -1},
    };
    ASSERT_EQ(sizeof cases / sizeof cases[0], static_cast<size_t>(SDL_CONTROLLER_AXIS_MAX)) << "every axis";
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GameControllerGetStringForAxis(c.sdl));
        // Both ends and back to the middle, down and right positive as SDL has them.
        for (const int value : {32767, -32768, 0}) {
            // Each value differs from the one before, 0 to 32767 to -32768 to 0, so each step is a
            // change SDL reports, and the axis is centred again at the end.
            const std::vector<BackendEvent> got = PadEventsAfter(false, c.sdl, value);
            if (c.pad < 0) {
                EXPECT_TRUE(got.empty()) << value;
                continue;
            }
            ASSERT_EQ(got.size(), 1u) << value;
            EXPECT_EQ(got[0].type, BackendEventType::PadAxis);
            EXPECT_EQ(got[0].padAxis.pad, pad_);
            EXPECT_EQ(got[0].padAxis.axis, c.pad);
            // Exact equality rules out scaling, a flipped sign or a symmetric clamp: -32768 must
            // not come back as -32767.
            EXPECT_EQ(got[0].padAxis.value, value);
        }
    }
}

}  // namespace
