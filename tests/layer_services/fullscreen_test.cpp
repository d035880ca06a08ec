// fullscreen_test.cpp -- fullscreen's 4:3 area on screens of every shape, its keys, and --window/--low-power,
// through the layer's own calls and through the whole game on the headless backend.
#include <gtest/gtest.h>

#include <windows.h>

#include "fullscreen_area.h"
#include "game.h"
#include "game_run.h"
#include "headless.h"
#include "headless_audio.h"
#include "pump.h"
#include "user32/qv_test_reset.h"
#include "test.h"
#include "command_line.h"

#include <string>
#include <vector>

namespace {

using core::AreaRect;
using core::FullscreenArea;

constexpr int kVkF11 = 0x7A;

LRESULT CALLBACK PlainProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

// A fresh layer with one window on the headless backend, driven pass by pass as the game loop drives it.
class LayerWindow : public ::testing::Test {
protected:
    HWND Open(const HeadlessScript& s, const std::vector<std::string>& args = {}) {
        user32::ResetForTests();
        headless::Start(s);
        qvtest::UseCommandLine(args);
        WNDCLASSEXA wc = {};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = PlainProc;
        wc.lpszClassName = "LayerTestWindow";
        RegisterClassExA(&wc);
        return CreateWindowExA(0, "LayerTestWindow", "t", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT,
                               CW_USEDEFAULT, 660, 523, nullptr, nullptr, nullptr, nullptr);
    }
    // Runs passes until the virtual clock reaches t; collects the key messages the program would get.
    void RunTo(uint32_t t) {
        qvtest::PumpUntil([t] { return headless::Now() >= t; },
                          [this](const MSG& m) {
                              if (m.message == WM_KEYDOWN) keyDowns += std::to_string(m.wParam) + " ";
                          });
    }
    RECT Client(HWND w) {
        RECT r{};
        GetClientRect(w, &r);
        return r;
    }
    std::string keyDowns;
};

TEST_F(LayerWindow, F11AndAltEnterToggleAndTheProgramNeverSeesThem) {
    HeadlessScript s;
    s.screenWidth = 1920;
    s.screenHeight = 1080;
    s.Key(10, kVkF11, 150);
    s.KeyDown(200, kVkF11);  // held: the system repeats the press
    s.KeyDown(230, kVkF11);
    s.KeyUp(380, kVkF11);
    s.KeyDown(400, VK_MENU).Key(420, VK_RETURN, 150).KeyUp(600, VK_MENU);
    s.Key(700, VK_RETURN, 150);  // a plain Enter is the program's
    HWND w = Open(s);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Client(w).right, 640);

    RunTo(100);
    EXPECT_TRUE(headless::Fullscreen());
    EXPECT_EQ(Client(w).right, 1440);
    EXPECT_EQ(Client(w).bottom, 1080);
    RunTo(300);
    EXPECT_FALSE(headless::Fullscreen()) << "a second press leaves, its repeats do nothing";
    EXPECT_EQ(Client(w).right, 640);
    RunTo(500);
    EXPECT_TRUE(headless::Fullscreen()) << "Alt+Enter";
    EXPECT_EQ(GetAsyncKeyState(VK_RETURN), 0) << "the Enter of Alt+Enter is not the program's";
    RunTo(690);
    EXPECT_EQ(keyDowns, std::to_string(VK_MENU) + " ");
    RunTo(750);
    EXPECT_NE(GetAsyncKeyState(VK_RETURN) & 0x8000, 0);
    EXPECT_EQ(keyDowns, std::to_string(VK_MENU) + " " + std::to_string(VK_RETURN) + " ");
    EXPECT_TRUE(headless::Fullscreen());
}

// An Enter the program holds when Alt comes stays the program's: its repeats under Alt reach it and toggle
// nothing, and it stays down for the program until let go.
TEST_F(LayerWindow, AnEnterHeldBeforeAltStaysTheProgramsAndTogglesNothing) {
    HeadlessScript s;
    s.KeyDown(100, VK_RETURN).KeyDown(200, VK_MENU);
    s.KeyDown(250, VK_RETURN).KeyDown(300, VK_RETURN);  // the system repeats the held Enter
    s.KeyUp(400, VK_RETURN).KeyUp(500, VK_MENU);
    HWND w = Open(s);
    ASSERT_NE(w, nullptr);
    RunTo(350);
    EXPECT_FALSE(headless::Fullscreen()) << "the held Enter's repeats under Alt toggled";
    const std::string enter = std::to_string(VK_RETURN) + " ";
    EXPECT_EQ(keyDowns, enter + std::to_string(VK_MENU) + " " + enter + enter) << "every repeat is the program's";
    EXPECT_NE(GetAsyncKeyState(VK_RETURN) & 0x8000, 0) << "the program's Enter reads as down";
    RunTo(450);
    EXPECT_EQ(GetAsyncKeyState(VK_RETURN), 0) << "let go";
    EXPECT_FALSE(headless::Fullscreen());
}

TEST_F(LayerWindow, InFullscreenTheClientIsTheCentredAreaAndTheCursorIsMappedIntoIt) {
    struct Case {
        int w, h;
    };
    for (const Case c : {Case{1920, 1080}, Case{1366, 768}, Case{1280, 1024}, Case{800, 1280}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        HeadlessScript s;
        s.screenWidth = c.w;
        s.screenHeight = c.h;
        const AreaRect a = FullscreenArea(c.w, c.h);
        s.MouseMove(5, a.x, a.y);
        s.MouseMove(10, a.x + a.width - 1, a.y + a.height - 1);
        s.MouseMove(15, 0, 0);
        HWND w = Open(s, {"--fullscreen"});
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(headless::Fullscreen()) << "--fullscreen starts in it";
        EXPECT_EQ(Client(w).right, a.width);
        EXPECT_EQ(Client(w).bottom, a.height);
        const POINT want[] = {{0, 0}, {a.width - 1, a.height - 1}, {-a.x, -a.y}};
        for (int i = 0; i < 3; ++i) {
            RunTo(static_cast<uint32_t>(5 * (i + 1)));
            POINT p{};
            GetCursorPos(&p);
            ScreenToClient(w, &p);
            EXPECT_EQ(p.x, want[i].x) << "point " << i;
            EXPECT_EQ(p.y, want[i].y) << "point " << i;
        }
    }
}

TEST_F(LayerWindow, WindowOptionSetsTheClientSizeAndLowPowerRestsOnlyOnAnEmptyQueue) {
    HeadlessScript s;
    s.Key(50, 'A', 150);
    ASSERT_NE(Open(s, {"--window", "800x600"}), nullptr);
    int w = 0, h = 0;
    headless::RequestedClientSize(&w, &h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    MSG m;
    for (int i = 0; i < 20; ++i) PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE);
    EXPECT_EQ(headless::RestedMs(), 0u) << "without --low-power the loop never rests";

    ASSERT_NE(Open(s, {"--window", "800x600", "--low-power"}), nullptr);
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    }  // the activation and sizing of a new window; the empty look after them rested to the first frame
    EXPECT_EQ(headless::Now(), 17u);
    // Each empty look rests to the display's next frame (every 16 2/3 ms), or to just before the key goes down.
    const uint32_t rests[] = {34, 49};
    for (uint32_t until : rests) {
        EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
        EXPECT_EQ(headless::Now(), until);
    }
    const uint64_t rested = headless::RestedMs();
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) << "the key comes with the next look";
    EXPECT_EQ(m.message, static_cast<UINT>(WM_KEYDOWN));
    EXPECT_EQ(headless::Now(), 50u);
    EXPECT_EQ(headless::RestedMs(), rested) << "a waiting message is handed over at once";
}

// The whole game in fullscreen: a click is judged by the game's own stretch and mouse rule over the area, so
// the start button's edges stay where the picture shows them, on every screen shape.
class FullscreenGame : public ::testing::Test {
protected:
    // Runs the game from its first frame in fullscreen, clicks once at a screen point; true if stage 1 began.
    bool ClickStarts(int screenW, int screenH, int x, int y) {
        stageSelect = 0;
        HeadlessScript s;
        s.screenWidth = screenW;
        s.screenHeight = screenH;
        s.passCost = 8;  // few frames: each one is screen-sized
        s.Click(100, x, y);
        s.Close(200);
        EXPECT_EQ(qvtest::RunGame(s, [] { qvtest::UseCommandLine({"--fullscreen"}); }), 0);
        return stageSelect == 1;
    }
};

TEST_F(FullscreenGame, TheStartButtonsTopLeftCornerHitsOnEveryScreenShape) {
    // The button's box starts at logical (300, 300), edges included.
    for (const auto& screen : {std::make_pair(1920, 1080), std::make_pair(1366, 768), std::make_pair(800, 1280)}) {
        const int W = screen.first, H = screen.second;
        SCOPED_TRACE(std::to_string(W) + "x" + std::to_string(H));
        const AreaRect a = FullscreenArea(W, H);
        // The first screen column and row that the stretch shows as logical 300.
        const int left = a.x + (300 * a.width + 639) / 640;
        const int top = a.y + (300 * a.height + 479) / 480;
        EXPECT_TRUE(ClickStarts(W, H, left, top));
        EXPECT_FALSE(ClickStarts(W, H, left - 1, top));
        EXPECT_FALSE(ClickStarts(W, H, left, top - 1));
    }
    EXPECT_EQ(headless::audio::Played().size(), 0u) << "the last run, outside the button, made no sound";
}

}  // namespace
