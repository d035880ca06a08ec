// input_state_test.cpp -- the keys and pointer the program sees: the pad mapping, keyboard and pads together,
// A's click and the rule that cancels it, and the pads' pointer.
#include <gtest/gtest.h>

#include "input_state.h"

#include <string>
#include <vector>

namespace {

constexpr int kUp = pad::kKeyUp, kDown = pad::kKeyDown, kLeft = pad::kKeyLeft, kRight = pad::kKeyRight,
              kEnter = pad::kKeyEnter, kEscape = pad::kKeyEscape;

// The pad keys held, as letters: U D L R E(nter) X (Escape).
std::string Held(const core::InputState& in) {
    std::string s;
    const char names[] = "UDLREX";
    for (int i = 0; i < 6; ++i)
        if (in.Down(pad::kKeys[i])) s += names[i];
    return s;
}

std::string SyncAll(core::InputState* in) {
    for (int vk : pad::kKeys) in->Sync(vk);
    return Held(*in);
}

TEST(PadMapping, EachButtonAndTheLeftStickHoldTheirKey) {
    struct Case {
        int button;  // or -1 for an axis
        int axis;
        int value;
        const char* held;
    } cases[] = {
        {kPadDpadUp, 0, 0, "U"},     {kPadDpadDown, 0, 0, "D"},    {kPadDpadLeft, 0, 0, "L"},
        {kPadDpadRight, 0, 0, "R"},  {kPadA, 0, 0, "U"},           {kPadStart, 0, 0, "E"},
        {kPadB, 0, 0, "E"},          {kPadBack, 0, 0, "X"},        {kPadX, 0, 0, ""},
        {kPadY, 0, 0, ""},           {-1, kPadLeftX, -16384, "L"}, {-1, kPadLeftX, -16383, ""},
        {-1, kPadLeftX, 16384, "R"}, {-1, kPadLeftX, 32767, "R"},  {-1, kPadLeftY, 16384, "D"},
        {-1, kPadLeftY, -32768, ""}, {-1, kPadRightX, 32767, ""},  {-1, kPadRightY, 32767, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("button " + std::to_string(c.button) + " axis " + std::to_string(c.axis) + " = " +
                     std::to_string(c.value));
        core::InputState in;
        in.PadAdded(7);
        if (c.button >= 0)
            in.PadButton(7, c.button, true);
        else
            in.PadAxis(7, c.axis, c.value);
        EXPECT_EQ(SyncAll(&in), c.held);
    }
}

TEST(PadMapping, TheStickLetsGoOfItsKeyOnlyBelowAThird) {
    const struct {
        int value;
        const char* held;
    } steps[] = {{16000, ""}, {16384, "R"}, {12000, "R"}, {10923, "R"}, {10922, ""}, {16383, ""}, {-20000, "L"}};
    core::InputState in;
    in.PadAdded(0);
    for (const auto& s : steps) {
        in.PadAxis(0, kPadLeftX, s.value);
        EXPECT_EQ(SyncAll(&in), s.held) << s.value;
    }
}

TEST(InputState, AKeyIsDownWhileTheKeyboardOrAnyPadHoldsItAndEachChangeIsReportedOnce) {
    core::InputState in;
    in.PadAdded(1);
    in.PadAdded(2);
    const core::KeyChange k = in.Keyboard(kLeft, true);
    EXPECT_TRUE(k.Changed());
    in.PadButton(1, kPadDpadLeft, true);
    EXPECT_FALSE(in.Sync(kLeft).Changed());             // already down by the keyboard
    EXPECT_FALSE(in.Keyboard(kLeft, false).Changed());  // the pad still holds it
    EXPECT_TRUE(in.Down(kLeft));
    in.PadButton(2, kPadDpadLeft, true);
    in.PadButton(1, kPadDpadLeft, false);
    EXPECT_FALSE(in.Sync(kLeft).Changed());  // the second pad holds it
    in.PadRemoved(2);
    const core::KeyChange up = in.Sync(kLeft);
    EXPECT_TRUE(up.wasDown);
    EXPECT_FALSE(up.down);
    // Keys of no pad, and the mouse buttons fed in as keys, follow the keyboard alone.
    EXPECT_TRUE(in.Keyboard(0x01, true).down);
    EXPECT_FALSE(in.Keyboard(0x41, false).Changed());
    EXPECT_FALSE(in.Keyboard(0, true).down);
    EXPECT_FALSE(in.Keyboard(256, true).down);
    EXPECT_FALSE(in.Down(256));
}

TEST(InputState, AClicksWhenLetGoUnlessEnterOrEscapeChangedDuringTheHold) {
    struct Case {
        const char* name;
        int sceneKey;  // pressed (by the keyboard, or by a pad's Start) during the hold, or 0
        bool byPad;
        bool unplugged;  // the pad is unplugged and plugged in again during the hold
        bool disarmed;   // the platform says the A now down is no press of it
        bool click;
    } cases[] = {
        {"plain", 0, false, false, false, true},
        {"Enter on the keyboard", kEnter, false, false, false, false},
        {"Escape on the keyboard", kEscape, false, false, false, false},
        {"Start on another pad", kEnter, true, false, false, false},
        {"an arrow", kLeft, false, false, false, true},
        {"unplugged", 0, false, true, false, false},
        {"disarmed", 0, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::InputState in;
        in.PadAdded(0);
        in.PadAdded(1);
        EXPECT_FALSE(in.PadButton(0, kPadA, true));
        EXPECT_EQ(SyncAll(&in), "U");
        if (c.sceneKey != 0 && c.byPad) {
            in.PadButton(1, kPadStart, true);
            SyncAll(&in);
        } else if (c.sceneKey != 0) {
            in.Keyboard(c.sceneKey, true);
        }
        if (c.unplugged) {
            in.PadRemoved(0);
            in.PadAdded(0);
            in.PadButton(0, kPadA, true);
            in.PadDisarm(0);
        }
        if (c.disarmed) in.PadDisarm(0);
        EXPECT_EQ(in.PadButton(0, kPadA, false), c.click);
        EXPECT_FALSE(in.PadButton(0, kPadA, false));  // a second release clicks nothing
    }
    core::InputState in;
    EXPECT_FALSE(in.PadButton(9, kPadA, true));  // a pad never plugged in holds nothing
    EXPECT_EQ(SyncAll(&in), "");
}

TEST(InputState, ThePadsPointerMovesAWidthASecondStaysInsideAndTheRealMouseTakesItBack) {
    const pad::Area area{100, 50, 400, 300};
    core::InputState in;
    int x = 0, y = 0;
    in.StepPointer(area, 10, 10, 0);  // no pad: nothing
    in.Pointer(area, 10, 10, &x, &y);
    EXPECT_EQ(x, 10);
    in.PadAdded(0);
    in.StepPointer(area, 10, 10, 1000);
    EXPECT_FALSE(in.PointerDriven(area));  // the stick at rest
    in.PadAxis(0, kPadRightX, 32767);
    in.StepPointer(area, 10, 10, 1000);  // starts centred: the real pointer is off the area
    in.StepPointer(area, 10, 10, 1250);  // a quarter second at full tilt: a quarter width
    ASSERT_TRUE(in.PointerDriven(area));
    in.Pointer(area, 10, 10, &x, &y);
    EXPECT_EQ(x, 100 + 200 + 100);
    EXPECT_EQ(y, 50 + 150);
    in.StepPointer(area, 10, 10, 9000);  // far past the edge: kept inside
    in.Pointer(area, 10, 10, &x, &y);
    EXPECT_EQ(x, 100 + 399);
    // Inside the deadzone a stick moves nothing; a little beyond it, slowly.
    in.PadAxis(0, kPadRightX, 0);
    in.PadAxis(0, kPadLeftY, -6553);
    in.StepPointer(area, 10, 10, 10000);
    in.Pointer(area, 10, 10, &x, &y);
    EXPECT_EQ(y, 50 + 150);
    in.PadAxis(0, kPadLeftY, -13107);  // 0.4 of full tilt: (0.25)^2 of the speed
    in.StepPointer(area, 10, 10, 11000);
    in.Pointer(area, 10, 10, &x, &y);
    EXPECT_NEAR(y, 50 + 150 - 25, 1);
    // The stick let go and the real pointer moves: the program sees it again.
    in.PadAxis(0, kPadLeftY, 0);
    in.StepPointer(area, 11, 10, 11016);
    EXPECT_FALSE(in.PointerDriven(area));
    in.Pointer(area, 11, 10, &x, &y);
    EXPECT_EQ(x, 11);
}

}  // namespace
