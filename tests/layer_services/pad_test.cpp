// pad_test.cpp -- game controllers as the keys and the pointer a Win32 program reads: the stick's thresholds,
// the deadzone, the pointer's speed, clamping and resizing, the OR with the keyboard, unplugging, two pads, the
// real mouse taking the pointer back (a window moving under a still one does not), a pad plugged in late, and
// A's click on release.
#include <gtest/gtest.h>

#include <windows.h>

#include "command_line.h"
#include "headless.h"
#include "pump.h"
#include "test_window_headless.h"
#include "user32/qv_test_reset.h"
#include "command_line.h"

#include <string>
#include <vector>

namespace {

std::vector<MSG>& Seen() {
    static std::vector<MSG> seen;
    return seen;
}

LRESULT CALLBACK Recorder(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_KEYDOWN || m == WM_KEYUP || m == WM_LBUTTONDOWN || m == WM_LBUTTONUP) {
        MSG msg{};
        msg.message = m;
        msg.wParam = w;
        msg.lParam = l;
        Seen().push_back(msg);
    }
    return DefWindowProcA(h, m, w, l);
}

int Count(UINT m, WPARAM w = 0) {
    int n = 0;
    for (const MSG& s : Seen()) n += s.message == m && (w == 0 || s.wParam == w) ? 1 : 0;
    return n;
}

bool Down(int vk) { return (GetAsyncKeyState(vk) & 0x8000) != 0; }

class PadTest : public ::testing::Test {
protected:
    // A shown 640 x 480 window with pad 1 plugged in, the real pointer at `pointer` (client coordinates).
    void Open(bool noGamepad = false, POINT pointer = {-50, -50}) {
        Seen().clear();
        HeadlessScript s;
        s.PadPlug(0, 1).MouseMove(0, pointer.x, pointer.y);
        hwnd_ = testwin::OpenScripted(640, 480, s, Recorder);
        ASSERT_NE(hwnd_, nullptr);
        qvtest::UseCommandLine(noGamepad ? std::vector<std::string>{"--no-gamepad"} : std::vector<std::string>{});
        ShowWindow(hwnd_, SW_SHOW);
        Run(1);
    }
    // Pumps (1 virtual ms each) until ms have passed.
    void Run(uint32_t ms) {
        const uint32_t end = headless::Now() + ms;
        qvtest::PumpUntil([end] { return headless::Now() >= end; });
    }
    // Schedules steps at the current time and lets them happen.
    void Do(HeadlessScript steps) {
        headless::Schedule(steps);
        Run(1);
    }
    uint32_t T() const { return headless::Now(); }
    POINT Cursor() {
        POINT p{};
        GetCursorPos(&p);
        ScreenToClient(hwnd_, &p);
        return p;
    }
    HWND hwnd_ = nullptr;
};

TEST_F(PadTest, EachButtonAndTheLeftStickHoldTheirKey) {
    Open();
    struct Case {
        int button;
        int vk;
    } buttons[] = {{kPadDpadUp, VK_UP}, {kPadDpadDown, VK_DOWN}, {kPadDpadLeft, VK_LEFT}, {kPadDpadRight, VK_RIGHT},
                   {kPadA, VK_UP},      {kPadStart, VK_RETURN},  {kPadB, VK_RETURN},      {kPadBack, VK_ESCAPE}};
    for (const Case& c : buttons) {
        Do(HeadlessScript().PadButtonDown(T(), 1, c.button));
        EXPECT_TRUE(Down(c.vk)) << "button " << c.button;
        Do(HeadlessScript().PadButtonUp(T(), 1, c.button));
        EXPECT_FALSE(Down(c.vk)) << "button " << c.button;
    }
    for (int b : {kPadX, kPadY}) {  // nothing the game reads
        Do(HeadlessScript().PadButtonDown(T(), 1, b));
        for (int vk : {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_RETURN, VK_ESCAPE}) EXPECT_FALSE(Down(vk));
        Do(HeadlessScript().PadButtonUp(T(), 1, b));
    }

    // The stick, one axis value after another: pressed from half tilt, held down to a third.
    struct Step {
        int axis;
        int value;
        bool left, right, down;
    } steps[] = {
        {kPadLeftX, -16383, false, false, false},  {kPadLeftX, -16384, true, false, false},
        {kPadLeftX, -10923, true, false, false},   {kPadLeftX, -10922, false, false, false},
        {kPadLeftX, -16000, false, false, false},  {kPadLeftX, 32767, false, true, false},
        {kPadLeftX, 11000, false, true, false},    {kPadLeftX, -32768, true, false, false},
        {kPadLeftX, 0, false, false, false},       {kPadLeftY, 16384, false, false, true},
        {kPadLeftY, 12000, false, false, true},    {kPadLeftY, 10000, false, false, false},
        {kPadLeftY, -32768, false, false, false},   // stick up is no jump
        {kPadRightX, -32768, false, false, false},  // the right stick only moves the pointer
    };
    for (const Step& s : steps) {
        Do(HeadlessScript().PadAxis(T(), 1, s.axis, s.value));
        EXPECT_EQ(Down(VK_LEFT), s.left) << s.axis << " at " << s.value;
        EXPECT_EQ(Down(VK_RIGHT), s.right) << s.axis << " at " << s.value;
        EXPECT_EQ(Down(VK_DOWN), s.down) << s.axis << " at " << s.value;
        EXPECT_FALSE(Down(VK_UP)) << s.axis << " at " << s.value;
    }
}

TEST_F(PadTest, AKeyIsDownWhileTheKeyboardOrAnyPadHoldsItAndItsMessagesFollowThat) {
    Open();
    Do(HeadlessScript().PadPlug(T(), 2).KeyDown(T(), VK_RIGHT));
    Do(HeadlessScript().PadButtonDown(T(), 1, kPadDpadRight).PadAxis(T(), 2, kPadLeftX, 32767));
    Do(HeadlessScript().KeyUp(T(), VK_RIGHT));
    EXPECT_TRUE(Down(VK_RIGHT));
    Do(HeadlessScript().PadButtonUp(T(), 1, kPadDpadRight));
    EXPECT_TRUE(Down(VK_RIGHT)) << "pad 2 still holds it";
    EXPECT_EQ(Count(WM_KEYUP, VK_RIGHT), 0);
    Do(HeadlessScript().PadAxis(T(), 2, kPadLeftX, 0));
    EXPECT_FALSE(Down(VK_RIGHT));
    EXPECT_EQ(Count(WM_KEYDOWN, VK_RIGHT), 1);
    EXPECT_EQ(Count(WM_KEYUP, VK_RIGHT), 1);

    // A key the pad holds first, then the keyboard: one press, one release when both let go.
    Seen().clear();
    Do(HeadlessScript().PadButtonDown(T(), 1, kPadBack));
    Do(HeadlessScript().KeyDown(T(), VK_ESCAPE));
    Do(HeadlessScript().PadButtonUp(T(), 1, kPadBack));
    EXPECT_TRUE(Down(VK_ESCAPE));
    Do(HeadlessScript().KeyUp(T(), VK_ESCAPE));
    EXPECT_FALSE(Down(VK_ESCAPE));
    EXPECT_EQ(Count(WM_KEYUP, VK_ESCAPE), 1);

    // Start beside a held Alt is the program's Enter, never the fullscreen toggle.
    Do(HeadlessScript().KeyDown(T(), VK_MENU).PadButtonDown(T(), 1, kPadStart));
    EXPECT_TRUE(Down(VK_RETURN));
    EXPECT_FALSE(headless::Fullscreen());
}

TEST_F(PadTest, AnUnpluggedPadLetsGoOfEverythingAndAPlugInAgainWorks) {
    Open();
    Do(HeadlessScript()
           .PadButtonDown(T(), 1, kPadStart)
           .PadAxis(T(), 1, kPadLeftX, -32768)
           .PadButtonDown(T(), 1, kPadA));
    EXPECT_TRUE(Down(VK_RETURN) && Down(VK_LEFT) && Down(VK_UP));
    Do(HeadlessScript().PadUnplug(T(), 1));
    EXPECT_FALSE(Down(VK_RETURN) || Down(VK_LEFT) || Down(VK_UP));
    EXPECT_EQ(Count(WM_KEYUP, VK_RETURN) + Count(WM_KEYUP, VK_LEFT) + Count(WM_KEYUP, VK_UP), 3);
    EXPECT_EQ(Count(WM_LBUTTONDOWN), 0) << "an unplug is no release of A";
    Do(HeadlessScript().PadPlug(T(), 1).PadButtonDown(T(), 1, kPadDpadLeft));
    EXPECT_TRUE(Down(VK_LEFT));
}

TEST_F(PadTest, AHoldsUpAndClicksWhenLetGoUnlessEnterOrEscapeChangedMeanwhile) {
    Open();
    Do(HeadlessScript().PadButtonDown(T(), 1, kPadA));
    EXPECT_TRUE(Down(VK_UP));
    EXPECT_EQ(Count(WM_LBUTTONDOWN), 0);
    Do(HeadlessScript().PadButtonUp(T(), 1, kPadA));
    EXPECT_FALSE(Down(VK_UP)) << "the click comes with Up already released";
    EXPECT_EQ(Count(WM_LBUTTONDOWN), 1);
    EXPECT_EQ(Count(WM_LBUTTONUP), 1);

    // Back (or Enter from the keyboard) during the hold changes the scene; the release then clicks nothing there.
    Do(HeadlessScript().PadButtonDown(T(), 1, kPadA));
    Do(HeadlessScript().PadButtonDown(T(), 1, kPadBack));
    Do(HeadlessScript().PadButtonUp(T(), 1, kPadBack).PadButtonUp(T(), 1, kPadA));
    Do(HeadlessScript().PadButtonDown(T(), 1, kPadA));
    Do(HeadlessScript().Key(T(), VK_RETURN, 0));
    Do(HeadlessScript().PadButtonUp(T(), 1, kPadA));
    EXPECT_EQ(Count(WM_LBUTTONDOWN), 1);
}

TEST_F(PadTest, NoGamepadReadsNoPad) {
    Open(true);
    EXPECT_FALSE(headless::PadsStarted());
    Do(HeadlessScript().PadButtonDown(T(), 1, kPadDpadLeft).PadAxis(T(), 1, kPadRightX, 32767));
    Run(200);
    EXPECT_FALSE(Down(VK_LEFT));
    EXPECT_EQ(Cursor().x, -50);
}

TEST_F(PadTest, ThePointerMovesAWindowWidthASecondAtFullTiltGentlyNearTheCentreAndStaysInside) {
    struct Case {
        const char* what;
        POINT real;  // the real pointer when the pad takes over
        int axis;
        int value;
        uint32_t ms;
        POINT at;  // where the pointer is then, in client coordinates
    } cases[] = {
        {"inside the deadzone", {100, 200}, kPadLeftX, 6553, 500, {100, 200}},
        {"from the real pointer, full tilt", {100, 200}, kPadLeftX, 32767, 250, {260, 200}},
        {"from the centre, right stick", {-50, -50}, kPadRightX, 32767, 250, {480, 240}},
        {"half way past the deadzone moves a quarter", {100, 200}, kPadLeftX, 19660, 1000, {260, 200}},
        {"down: the same pixels a second", {100, 100}, kPadRightY, 32767, 250, {100, 260}},
        {"clamped on the left", {100, 200}, kPadLeftX, -32768, 2000, {0, 200}},
        {"clamped on the right", {100, 200}, kPadLeftX, 32767, 2000, {639, 200}},
        {"clamped at the bottom", {100, 200}, kPadRightY, 32767, 2000, {100, 479}},
    };
    for (const Case& c : cases) {
        Open(false, c.real);
        Do(HeadlessScript().PadAxis(T(), 1, c.axis, c.value));
        Run(c.ms - 1);
        Do(HeadlessScript().PadAxis(T(), 1, c.axis, 0));
        const POINT p = Cursor();
        EXPECT_NEAR(p.x, c.at.x, 2) << c.what;
        EXPECT_NEAR(p.y, c.at.y, 2) << c.what;
    }
}

TEST_F(PadTest, ThePointerKeepsItsSpotThroughAResizeAndTheRealMouseTakesItBack) {
    Open(false, {100, 200});
    Do(HeadlessScript().PadAxis(T(), 1, kPadLeftX, 32767));
    Run(249);
    Do(HeadlessScript().PadAxis(T(), 1, kPadLeftX, 0));
    POINT p = Cursor();
    EXPECT_NEAR(p.x, 260, 2);
    Do(HeadlessScript().Resize(T(), 1280, 960));
    p = Cursor();
    EXPECT_NEAR(p.x, 520, 4);
    EXPECT_NEAR(p.y, 400, 4);
    // A's click lands at the pad's pointer.
    Do(HeadlessScript().PadButton(T(), 1, kPadA, 0));
    ASSERT_EQ(Count(WM_LBUTTONDOWN), 1);
    for (const MSG& m : Seen())
        if (m.message == WM_LBUTTONDOWN) {
            EXPECT_EQ(LOWORD(m.lParam), p.x);
        }
    Do(HeadlessScript().MouseMove(T(), 30, 40));
    p = Cursor();
    EXPECT_EQ(p.x, 30);
    EXPECT_EQ(p.y, 40);
}

// The window moving under a still mouse changes where the real pointer is on the screen: that is no hand on the
// mouse, and the pad keeps its pointer, at its spot in the new client area (fullscreen's 960 x 720 at x 160).
TEST_F(PadTest, ThePointerStaysThePadsWhenTheWindowMovesUnderAStillMouse) {
    constexpr int kVkF11 = 0x7A;
    Open(false, {100, 200});
    Do(HeadlessScript().PadAxis(T(), 1, kPadLeftX, 32767));
    Run(249);
    Do(HeadlessScript().PadAxis(T(), 1, kPadLeftX, 0));
    ASSERT_NEAR(Cursor().x, 260, 2);
    Do(HeadlessScript().Key(T(), kVkF11, 150));
    Run(200);
    ASSERT_TRUE(headless::Fullscreen());
    const POINT p = Cursor();
    EXPECT_NEAR(p.x, 390, 4);
    EXPECT_NEAR(p.y, 300, 4);
}

// A pad plugged in after a long while without one starts its pointer afresh: the time before it moves nothing.
TEST_F(PadTest, APadPluggedInLaterMovesThePointerOnlyForTheTimeSinceItCame) {
    Open(false, {100, 200});
    Do(HeadlessScript().PadUnplug(T(), 1));
    Run(5000);
    Do(HeadlessScript().PadPlug(T(), 2).PadAxis(T(), 2, kPadLeftX, 32767));
    Run(49);
    Do(HeadlessScript().PadAxis(T(), 2, kPadLeftX, 0));
    const POINT p = Cursor();
    EXPECT_NEAR(p.x, 132, 3);
    EXPECT_NEAR(p.y, 200, 2);
}

}  // namespace
