// pad_keys.h -- what a game controller holds, as the keys a Win32 program reads. Plain C++ with no system
// header, so that the Linux layer and the Windows shell both build this one mapping.
#pragma once

#include "virtual_keys.h"

// A game controller's buttons and axes, by their place on the pad rather than by any label.
enum PadButton {
    kPadA,  // the bottom face button
    kPadB,  // the right face button
    kPadX,
    kPadY,
    kPadBack,
    kPadStart,
    kPadDpadUp,
    kPadDpadDown,
    kPadDpadLeft,
    kPadDpadRight,
    kPadButtonCount
};
// Stick positions run from -32768 to 32767, down and right positive.
enum PadAxis { kPadLeftX, kPadLeftY, kPadRightX, kPadRightY, kPadAxisCount };

namespace pad {

// The virtual keys a pad holds; each build checks them against its own windows.h.
constexpr int kKeyUp = vk::kUp;
constexpr int kKeyDown = vk::kDown;
constexpr int kKeyLeft = vk::kLeft;
constexpr int kKeyRight = vk::kRight;
constexpr int kKeyEnter = vk::kReturn;
constexpr int kKeyEscape = vk::kEscape;
// The keys a pad can hold, for walking over them.
constexpr int kKeys[] = {kKeyUp, kKeyDown, kKeyLeft, kKeyRight, kKeyEnter, kKeyEscape};

// The stick presses a key past half tilt and lets it go below a third.
constexpr int kStickPress = 16384;
constexpr int kStickRelease = 10923;

struct State {
    bool button[kPadButtonCount] = {};
    int axis[kPadAxisCount] = {};
    // The left stick as keys, each with its own release point below the press point, so that a stick resting
    // near the threshold does not chatter.
    bool stickLeft = false;
    bool stickRight = false;
    bool stickDown = false;
    bool clickArmed = false;  // A is down and its release clicks the left mouse button
};

// Sets a button. True when it was A let go with its click armed: the caller then clicks the left mouse button,
// after the keys follow the new state, so that the click comes with Up released.
bool SetButton(State* pad, int button, bool down);
// Sets an axis, and the left stick's keys from it.
void SetAxis(State* pad, int axis, int value);
// Whether the pad holds the virtual key now.
bool Holds(const State& pad, int vk);

}  // namespace pad
