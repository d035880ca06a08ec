// fullscreen_test.cpp -- the Windows build's fullscreen and its toggle keys, which act on the window and never
// reach the game's procedure, and the picture's area (--scale) that the game takes for its client.
#include <gtest/gtest.h>
#include <windows.h>

#include "fullscreen.h"
#include "game_area.h"
#include "picture_area.h"
#include "shell_input.h"
#include "shell_start.h"
#include "shell_test_window.h"
#include "shell_window.h"
#include "test_window.h"

namespace {

int g_keysSeen = 0;

LRESULT CALLBACK GameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= WM_KEYFIRST && message <= WM_KEYLAST) ++g_keysSeen;
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

bool CoversMonitor(HWND hwnd) {
    MONITORINFO info = {sizeof(info), {}, {}, 0};
    GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &info);
    RECT r;
    GetWindowRect(hwnd, &r);
    return EqualRect(&r, &info.rcMonitor) && (GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CAPTION) == 0;
}

// Down and up of a key as the system posts them: Alt+Enter as system keys with the Alt bit, F11 plain.
void Press(HWND hwnd, UINT vk, bool alt) {
    const LPARAM altBit = alt ? (LPARAM{1} << 29) : 0;
    SendMessageA(hwnd, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, 1 | altBit);
    if (alt) SendMessageA(hwnd, WM_SYSCHAR, '\r', 1 | altBit);
    SendMessageA(hwnd, alt ? WM_SYSKEYUP : WM_KEYUP, vk, 1 | altBit | (LPARAM{3} << 30));
}

TEST(Fullscreen, AltEnterAndF11ToggleAndNeverReachTheGame) {
    HWND hwnd = shelltest::OpenShellWindow("FullscreenTest", GameProc, WS_EX_CLIENTEDGE,
                                           WS_VISIBLE | WS_OVERLAPPEDWINDOW, 50, 40, 660, 523);
    ASSERT_NE(hwnd, nullptr);
    RECT windowed;
    GetWindowRect(hwnd, &windowed);
    g_keysSeen = 0;

    Press(hwnd, VK_RETURN, true);
    EXPECT_TRUE(IsFullscreen());
    EXPECT_TRUE(CoversMonitor(hwnd));
    // The game sees the 4:3 area as its client, and points in it from its corner.
    RECT client, real;
    ShellGetClientRect(hwnd, &client);
    GetClientRect(hwnd, &real);
    const core::AreaRect aspect = core::PictureArea(core::Scale::Aspect, real.right, real.bottom);
    const RECT area = GameArea(hwnd);
    EXPECT_EQ(area.left, aspect.x) << "fullscreen keeps 4:3 by default";
    EXPECT_EQ(area.top, aspect.y);
    EXPECT_EQ(area.right - area.left, aspect.width);
    EXPECT_EQ(client.right, area.right - area.left);
    EXPECT_EQ(client.bottom, area.bottom - area.top);
    POINT corner = {area.left, area.top};
    ClientToScreen(hwnd, &corner);
    ShellScreenToClient(hwnd, &corner);
    EXPECT_EQ(corner.x, 0);
    EXPECT_EQ(corner.y, 0);

    Press(hwnd, VK_F11, false);
    EXPECT_FALSE(IsFullscreen());
    RECT back;
    GetWindowRect(hwnd, &back);
    EXPECT_TRUE(EqualRect(&back, &windowed)) << "the window's place and size come back";
    EXPECT_NE(GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CAPTION, 0);
    EXPECT_NE(GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
    ShellGetClientRect(hwnd, &client);
    GetClientRect(hwnd, &real);
    EXPECT_TRUE(EqualRect(&client, &real)) << "windowed, the client is the system's";

    Press(hwnd, VK_F11, false);
    EXPECT_TRUE(IsFullscreen());
    Press(hwnd, VK_RETURN, true);
    EXPECT_FALSE(IsFullscreen());
    EXPECT_EQ(g_keysSeen, 0) << "a toggle key reached the game";
    // Other keys, and Enter without Alt, are the game's.
    SendMessageA(hwnd, WM_KEYDOWN, VK_RETURN, 1);
    SendMessageA(hwnd, WM_KEYDOWN, VK_LEFT, 1);
    EXPECT_EQ(g_keysSeen, 2);
    EXPECT_FALSE(IsFullscreen());
    DestroyWindow(hwnd);
}

// An Enter the game holds when Alt comes stays the game's: the system sends its repeats as system keys with the
// Alt bit and the previous-state bit, and they reach the game and toggle nothing.
TEST(Fullscreen, AnEnterHeldBeforeAltStaysTheGames) {
    HWND hwnd = shelltest::OpenShellWindow("FullscreenHeldEnter", GameProc, 0, WS_VISIBLE | WS_OVERLAPPEDWINDOW, 50, 40,
                                           660, 523);
    ASSERT_NE(hwnd, nullptr);
    g_keysSeen = 0;
    const LPARAM altBit = LPARAM{1} << 29, previousDown = LPARAM{1} << 30;
    SendMessageA(hwnd, WM_KEYDOWN, VK_RETURN, 1);
    SendMessageA(hwnd, WM_SYSKEYDOWN, VK_MENU, 1 | altBit);
    SendMessageA(hwnd, WM_SYSKEYDOWN, VK_RETURN, 1 | altBit | previousDown);
    SendMessageA(hwnd, WM_SYSKEYDOWN, VK_RETURN, 1 | altBit | previousDown);
    EXPECT_FALSE(IsFullscreen()) << "the held Enter's repeats under Alt toggled";
    SendMessageA(hwnd, WM_SYSKEYUP, VK_RETURN, 1 | altBit | (LPARAM{3} << 30));
    EXPECT_EQ(g_keysSeen, 5) << "every key of the game's Enter and Alt reached it";
    EXPECT_FALSE(IsFullscreen());
    DestroyWindow(hwnd);
}

// Real key presses, through the system's input queue: the game reads its buttons with GetAsyncKeyState.
TEST(Fullscreen, EnterOfAltEnterReadsAsUpToTheGameUntilLetGo) {
    HWND hwnd = shelltest::OpenShellWindow("FullscreenKeysTest", GameProc, 0, WS_VISIBLE | WS_OVERLAPPEDWINDOW, 50, 40,
                                           660, 523);
    ASSERT_NE(hwnd, nullptr);
    if (!shelltest::TakeKeyboard(hwnd)) GTEST_SKIP() << "the window did not get the keyboard";
    testwin::KeyDown(VK_MENU);
    testwin::KeyDown(VK_RETURN);
    shelltest::PumpFor(200);
    EXPECT_TRUE(IsFullscreen());
    EXPECT_NE(GetAsyncKeyState(VK_RETURN) & 0x8000, 0) << "the system has Enter down";
    EXPECT_EQ(ShellGetAsyncKeyState(VK_RETURN), 0) << "the game sees the toggle's Enter";
    testwin::KeyUp(VK_RETURN);
    testwin::KeyUp(VK_MENU);
    shelltest::PumpFor(200);
    // A later Enter is the game's again.
    testwin::KeyDown(VK_RETURN);
    shelltest::PumpFor(100);
    EXPECT_NE(ShellGetAsyncKeyState(VK_RETURN) & 0x8000, 0) << "a plain Enter is kept from the game";
    testwin::KeyUp(VK_RETURN);
    testwin::KeyDown(VK_F11);
    shelltest::PumpFor(100);
    EXPECT_FALSE(IsFullscreen());
    EXPECT_EQ(ShellGetAsyncKeyState(VK_F11), 0);
    testwin::KeyUp(VK_F11);
    shelltest::PumpFor(100);
    DestroyWindow(hwnd);
}

// --scale integer in a 900 x 700 window: the game sees the 640 x 480 area in the middle as its client, points
// in it from its corner, and its frame is drawn there between black bars.
TEST(GameArea, AWindowUnderIntegerScaleShowsThePicture1To1InTheMiddle) {
    core::Options options;
    options.scale = core::Scale::Integer;
    options.windowWidth = 900;
    options.windowHeight = 700;
    ShellSetOptions(options);
    struct Restore {
        ~Restore() { ShellSetOptions(core::Options()); }
    } restore;  // the area follows the options as they are now: they stay set for the whole test
    HWND hwnd = shelltest::OpenShellWindow("GameAreaTest", DefWindowProcA, 0, WS_VISIBLE | WS_OVERLAPPEDWINDOW, 20, 20,
                                           660, 523);
    ASSERT_NE(hwnd, nullptr);
    shelltest::PumpFor(100);
    RECT real, seen;
    GetClientRect(hwnd, &real);
    ASSERT_EQ(real.right, 900);
    ASSERT_EQ(real.bottom, 700);
    ShellGetClientRect(hwnd, &seen);
    EXPECT_EQ(seen.right, 640);
    EXPECT_EQ(seen.bottom, 480);
    POINT corner = {130, 110};
    ClientToScreen(hwnd, &corner);
    const RECT onScreen = ShellClientOnScreen(hwnd);
    EXPECT_EQ(onScreen.left, corner.x);
    EXPECT_EQ(onScreen.top, corner.y);
    EXPECT_EQ(onScreen.right - onScreen.left, 640);
    ShellScreenToClient(hwnd, &corner);
    EXPECT_EQ(corner.x, 0);
    EXPECT_EQ(corner.y, 0);

    // The whole client white first, so that the bars are seen to be painted; then a red frame over what the game
    // takes for its client.
    HDC window = GetDC(hwnd);
    FillRect(window, &real, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    PAINTSTRUCT ps;
    HDC dc = ShellBeginPaint(hwnd, &ps);
    ASSERT_NE(dc, nullptr);
    const RECT frame = {0, 0, seen.right, seen.bottom};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &frame, red);
    DeleteObject(red);
    EndPaint(hwnd, &ps);
    const struct {
        int x, y;
        COLORREF want;
    } probes[] = {
        {129, 300, RGB(0, 0, 0)}, {130, 300, RGB(255, 0, 0)}, {769, 300, RGB(255, 0, 0)}, {770, 300, RGB(0, 0, 0)},
        {400, 109, RGB(0, 0, 0)}, {400, 110, RGB(255, 0, 0)}, {400, 589, RGB(255, 0, 0)}, {400, 590, RGB(0, 0, 0)},
        {0, 0, RGB(0, 0, 0)},     {899, 699, RGB(0, 0, 0)},
    };
    for (const auto& p : probes) EXPECT_EQ(GetPixel(window, p.x, p.y), p.want) << p.x << "," << p.y;
    ReleaseDC(hwnd, window);
    DestroyWindow(hwnd);
}

}  // namespace
