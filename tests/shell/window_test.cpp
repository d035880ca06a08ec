// window_test.cpp -- the game window as the player gets it, start-up failures and focus. (What USER32 itself
// sends is in tests/user32.)
#include <gtest/gtest.h>

#include <windows.h>

#include "game.h"
#include "user32/qv_test_reset.h"
#include "scene_probe.h"

namespace {

// Runs the game's WinMain on the headless backend and checks the window it opens, its message and
// exit code when start-up fails, and the focus flag as title ticks see it. Each test starts from a
// cleared probe, since hooks and counts would otherwise carry over from the test before.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProbe(); }
};

TEST_F(WindowTest, OpensTheTitledWindowWithA640By480ClientArea) {
    HeadlessScript s;
    s.Close(100);
    EXPECT_EQ(RunGame(s), 0);
    EXPECT_EQ(headless::WindowTitle(), "Quorvane엔진dev");
    int w = 0, h = 0;
    headless::RequestedClientSize(&w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
}

TEST_F(WindowTest, NoDisplayReportsCreationFailureOnStderrAndExitsNonZero) {
    HeadlessScript s;
    s.display = false;
    testing::internal::CaptureStderr();
    const int rc = RunGame(s);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(rc, 0);
    EXPECT_NE(err.find("Window Creation Failed!"), std::string::npos);
    ASSERT_EQ(headless::Messages().size(), 1u);
    EXPECT_EQ(headless::Messages()[0], "Error!: Window Creation Failed!");
    EXPECT_EQ(Probe().Count("TestInit"), 0) << "no loop without a window";
}

LRESULT CALLBACK NullProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

TEST_F(WindowTest, ClassAlreadyTakenReportsRegistrationFailure) {
    user32::ResetForTests();
    HeadlessScript s;
    headless::Start(s);
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = NullProc;
    wc.lpszClassName = "QuorvaneEngine";
    // A class name can be registered only once, so taking it here makes WinMain's own registration
    // fail.
    ASSERT_NE(RegisterClassExA(&wc), 0);
    testing::internal::CaptureStderr();
    // WinMain takes a writable char pointer, which a string literal does not convert to.
    static char cmd[] = "";
    const int rc = WinMain(nullptr, nullptr, cmd, SW_SHOW);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(rc, 0);
    EXPECT_NE(err.find("Window Registration Failed!"), std::string::npos);
}

TEST_F(WindowTest, FocusFollowsActivation) {
    std::vector<BOOL> seen;
    Probe().onTestProc = [&seen](int) { seen.push_back(is_focused); };
    HeadlessScript s;
    s.FocusLost(100).FocusGained(200).Close(300);
    RunGame(s);
    // About 18 ticks of 16 ms fit into 300 ms; this bound also guards the indexing below.
    ASSERT_GE(seen.size(), 15u);
    EXPECT_TRUE(seen[1]) << "showing the window activates it";
    // Index 8 is the ninth tick: 8 x 16 + 1 = 129, between the loss at 100 and the return at 200.
    EXPECT_FALSE(seen[8]);  // tick 9 ran at 129 ms
    EXPECT_TRUE(seen.back());
}

}  // namespace
