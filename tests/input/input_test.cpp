// input_test.cpp -- buttons from the asynchronous key state, the mouse latches and the logical-pixel scaling.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "game.h"
#include "headless.h"
#include "input.h"
#include "pump.h"
#include "test_window_headless.h"

LRESULT CALLBACK WindowProc(HWND hwnd, UINT Message, WPARAM wParam, LPARAM lParam);

namespace {

// A game window on a fresh layer, driven by a headless script one pump (1 virtual ms) at a time.
class InputTest : public ::testing::Test {
protected:
    void Open(const HeadlessScript& s) {
        HWND hwnd = testwin::OpenScripted(s.clientWidth, s.clientHeight, s, WindowProc);
        ASSERT_NE(hwnd, nullptr);
        InitInput();
        mouseLBtemp = mouseLBclick = mouseLBpress = FALSE;
        mouseRBtemp = mouseRBclick = mouseRBpress = FALSE;
        mouse = Coord2{0, 0};
    }
    // One pass of the message step: pumps the backend and handles every queued message.
    void Pump() {
        MSG msg;
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
        qvtest::DispatchQueued();
    }
    void Send(UINT m) { WindowProc(m_hwnd, m, 0, 0); }
    // The cursor at (x, y) of a width x height client, as the game reads it in the next tick.
    void ReadCursorAt(int width, int height, int x, int y) {
        HeadlessScript s;
        s.clientWidth = width;
        s.clientHeight = height;
        s.MouseMove(0, x, y);
        Open(s);
        Pump();
        GetMouseInput();
    }
};

TEST_F(InputTest, KeyHeldForManyTicksGivesAPressInEachAndOneClick) {
    HeadlessScript s;
    s.KeyDown(0, VK_RIGHT);
    Open(s);
    Pump();
    int clicks = 0, presses = 0;
    for (int tick = 0; tick < 20; ++tick) {
        GetInput();
        presses += BT_PRESS(RIGHT) ? 1 : 0;
        clicks += BT_CLICK(RIGHT) ? 1 : 0;
    }
    EXPECT_EQ(presses, 20);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(BT_PRESS(LEFT));
}

TEST_F(InputTest, ATapBetweenTwoSamplesIsNotSeen) {
    HeadlessScript s;
    s.Key(1, VK_ESCAPE, 0);
    Open(s);
    GetInput();
    Pump();
    Pump();
    GetInput();
    EXPECT_FALSE(BT_PRESS(ESC));
    EXPECT_FALSE(BT_CLICK(ESC));
}

// A key held down as a player holds it presses its own button and no other; keys outside the six press none.
TEST_F(InputTest, EachKeyPressesItsOwnButtonAlone) {
    const int kNone = -1;
    const struct {
        int key;
        int button;
    } cases[] = {{VK_UP, BT_UP},        {VK_DOWN, BT_DOWN},  {VK_LEFT, BT_LEFT}, {VK_RIGHT, BT_RIGHT},
                 {VK_RETURN, BT_ENTER}, {VK_ESCAPE, BT_ESC}, {VK_SPACE, kNone},  {'A', kNone}};
    for (const auto& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key));
        HeadlessScript s;
        s.KeyDown(0, c.key);
        Open(s);
        Pump();
        GetInput();
        for (int b = 0; b < BUTTON_MAX; ++b) EXPECT_EQ(button[b].press, b == c.button ? TRUE : FALSE) << b;
    }
}

TEST_F(InputTest, EveryButtonHasANameOfItsOwn) {
    Open(HeadlessScript());
    std::set<std::string> names;
    for (int b = 0; b < BUTTON_MAX; ++b) {
        EXPECT_GT(std::strlen(button[b].name), 0u) << b;
        names.insert(button[b].name);
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(BUTTON_MAX));
}

// The latch as a state table: D is a button-down message, U a button-up, S a sample (one tick).
TEST_F(InputTest, LeftButtonLatchFollowsItsStateTable) {
    Open(HeadlessScript());
    const struct {
        const char* steps;
        BOOL latch;
        BOOL click;
        BOOL press;
    } cases[] = {
        {"S", FALSE, FALSE, FALSE},   // idle stays idle
        {"D", TRUE, FALSE, TRUE},     // pending
        {"DS", FALSE, TRUE, TRUE},    // clicked
        {"DSS", FALSE, FALSE, TRUE},  // a held button clicks once
        {"DUS", FALSE, TRUE, FALSE},  // press and release between ticks still click
        {"DDDS", FALSE, TRUE, TRUE},  // several downs: one click
        {"DDDSS", FALSE, FALSE, TRUE},
        {"DSDS", FALSE, TRUE, TRUE},  // a down after the click's sample: clicks again next tick
        {"DSD", TRUE, TRUE, TRUE},    // pending while clicked
    };
    for (const auto& c : cases) {
        mouseLBtemp = mouseLBclick = mouseLBpress = FALSE;
        for (const char* p = c.steps; *p; ++p) {
            if (*p == 'D') Send(WM_LBUTTONDOWN);
            if (*p == 'U') Send(WM_LBUTTONUP);
            if (*p == 'S') GetMouseInput();
        }
        EXPECT_EQ(mouseLBtemp, c.latch) << c.steps;
        EXPECT_EQ(mouseLBclick, c.click) << c.steps;
        EXPECT_EQ(mouseLBpress, c.press) << c.steps;
    }
}

TEST_F(InputTest, RightButtonHasItsOwnLatch) {
    Open(HeadlessScript());
    Send(WM_RBUTTONDOWN);
    GetMouseInput();
    EXPECT_TRUE(mouseRBclick);
    EXPECT_FALSE(mouseLBclick);
    Send(WM_RBUTTONUP);
    EXPECT_FALSE(mouseRBpress);
}

TEST_F(InputTest, ButtonMessagesFromTheBackendReachTheLatch) {
    HeadlessScript s;
    s.Click(0, 10, 10);
    Open(s);
    Pump();
    GetMouseInput();
    EXPECT_TRUE(mouseLBclick);
}

TEST_F(InputTest, CursorIsScaledToTheLogicalScreen) {
    const struct {
        int w, h, x, y, lx, ly;
    } cases[] = {
        {640, 480, 100, 50, 100, 50},                                    // one to one
        {640, 480, 639, 479, 639, 479},   {1280, 960, 101, 51, 50, 25},  // half, truncated
        {1280, 960, 1280, 960, 640, 480},                                // the far edge gives exactly 640 x 480
        {1280, 960, -10, -4, -5, -2},    // left of and above the client area: negative, not clamped
        {1280, 960, -1, -1, 0, 0},       // between -1 and 0 truncates to 0
        {640, 480, 700, 500, 700, 500},  // right of and below it
        {1000, 700, 999, 699, 639, 479},  {333, 111, 332, 110, 638, 475},
    };
    for (const auto& c : cases) {
        ReadCursorAt(c.w, c.h, c.x, c.y);
        EXPECT_EQ(mouse.x, c.lx) << c.w << "x" << c.h << " at " << c.x;
        EXPECT_EQ(mouse.y, c.ly) << c.w << "x" << c.h << " at " << c.y;
        EXPECT_EQ(windowsize.x, c.w);
        EXPECT_EQ(windowsize.y, c.h);
    }
}

// The factor 640 / width (480 / height) is a float, and for some sizes it lies just below the true quotient:
// where coordinate x 640 / width is a whole number, the float product then falls a hair short of it and
// truncates to one less. These clients and cursors are such places; the exact quotient is one more than what
// the game reads, the far edge included.
TEST_F(InputTest, SinglePrecisionScalingReadsSomeWholeQuotientsOneLow) {
    const struct {
        int w, h, x, y, lx, ly;
    } cases[] = {
        {736, 552, 552, 552, 479, 479},      // exactly 480 on both axes
        {736, 552, 276, 276, 239, 239},      // exactly 240
        {1064, 648, 1064, 648, 639, 479},    // the far corner reads short of 640 x 480
        {736, 552, -552, -552, -479, -479},  // left of and above the client: toward zero as well
        {705, 615, 564, 615, 511, 479},      // exactly 512 and 480
    };
    for (const auto& c : cases) {
        ReadCursorAt(c.w, c.h, c.x, c.y);
        const int exactX = c.x * 640 / c.w, exactY = c.y * 480 / c.h;
        EXPECT_EQ(mouse.x, c.lx) << c.w << "x" << c.h << " at x " << c.x << " (exactly " << exactX << ")";
        EXPECT_EQ(mouse.y, c.ly) << c.w << "x" << c.h << " at y " << c.y << " (exactly " << exactY << ")";
        EXPECT_EQ(std::abs(exactX - c.lx), 1) << "a case where the precision shows";
        EXPECT_EQ(std::abs(exactY - c.ly), 1) << "a case where the precision shows";
    }
}

TEST_F(InputTest, MinimisedClientKeepsTheLastPosition) {
    HeadlessScript s;
    s.MouseMove(0, 320, 240).Resize(10, 0, 0).MouseMove(10, 5, 5);
    Open(s);
    Pump();
    GetMouseInput();
    ASSERT_EQ(mouse.x, 320);
    for (int i = 0; i < 10; ++i) Pump();
    GetMouseInput();
    ASSERT_EQ(windowsize.x, 0);
    EXPECT_EQ(mouse.x, 320);
    EXPECT_EQ(mouse.y, 240);
}

}  // namespace
