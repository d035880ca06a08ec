// window_test.cpp -- the game window as the player gets it, start-up failures, focus and the message queue.
#include <gtest/gtest.h>

#include <windows.h>

#include "game.h"
#include "user32/qv_test_reset.h"
#include "scene_probe.h"

namespace {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProbe(); }
};

TEST_F(WindowTest, OpensTheTitledWindowWithA640By480ClientArea) {
    HeadlessScript s;
    s.Close(100);
    EXPECT_EQ(RunGame(s), 0);
    EXPECT_EQ(Headless_WindowTitle(), "Quorvane엔진dev");
    int w = 0, h = 0;
    Headless_RequestedClientSize(&w, &h);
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
    ASSERT_EQ(Headless_Messages().size(), 1u);
    EXPECT_EQ(Headless_Messages()[0], "Error!: Window Creation Failed!");
    EXPECT_EQ(Probe().Count("TestInit"), 0) << "no loop without a window";
}

LRESULT CALLBACK NullProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

TEST_F(WindowTest, ClassAlreadyTakenReportsRegistrationFailure) {
    QvUser32_ResetForTests();
    HeadlessScript s;
    Headless_Start(s);
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = NullProc;
    wc.lpszClassName = "QuorvaneEngine";
    ASSERT_NE(RegisterClassExA(&wc), 0);
    testing::internal::CaptureStderr();
    static char cmd[] = "";
    const int rc = WinMain(nullptr, nullptr, cmd, SW_SHOW);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(rc, 0);
    EXPECT_NE(err.find("Window Registration Failed!"), std::string::npos);
}

TEST_F(WindowTest, RegistrationChecksTheRecord) {
    QvUser32_ResetForTests();
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc) - 1;
    wc.lpfnWndProc = NullProc;
    wc.lpszClassName = "A";
    EXPECT_EQ(RegisterClassExA(&wc), 0) << "wrong cbSize";
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = nullptr;
    EXPECT_EQ(RegisterClassExA(&wc), 0) << "no procedure";
    wc.lpfnWndProc = NullProc;
    EXPECT_NE(RegisterClassExA(&wc), 0);
    wc.lpszClassName = "a";
    EXPECT_EQ(RegisterClassExA(&wc), 0) << "class names ignore case";
    EXPECT_EQ(CreateWindowExA(0, "Unknown", "x", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST_F(WindowTest, FocusFollowsActivation) {
    std::vector<BOOL> seen;
    Probe().onTestProc = [&seen](int) { seen.push_back(is_focused); };
    HeadlessScript s;
    s.FocusLost(100).FocusGained(200).Close(300);
    RunGame(s);
    ASSERT_GE(seen.size(), 15u);
    EXPECT_TRUE(seen[1]) << "showing the window activates it";
    EXPECT_FALSE(seen[8]);   // tick 9 ran at 129 ms
    EXPECT_TRUE(seen.back());
}

struct Recorder {
    static std::vector<UINT>& Msgs() {
        static std::vector<UINT> m;
        return m;
    }
    static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
        Msgs().push_back(m);
        return DefWindowProcA(h, m, w, l);
    }
};

TEST(MessageQueueTest, CloseDestroysSynchronouslyAndQuitComesLast) {
    QvUser32_ResetForTests();
    HeadlessScript s;
    s.ButtonDown(0, 0).Close(0);
    Headless_Start(s);
    Recorder::Msgs().clear();
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = Recorder::Proc;
    wc.lpszClassName = "Rec";
    ASSERT_NE(RegisterClassExA(&wc), 0);
    HWND hwnd = CreateWindowExA(0, "Rec", "t", 0, CW_USEDEFAULT, CW_USEDEFAULT, 660, 523, nullptr, nullptr, nullptr,
                                nullptr);
    ASSERT_NE(hwnd, nullptr);
    ASSERT_EQ(Recorder::Msgs().size(), 1u);
    EXPECT_EQ(Recorder::Msgs()[0], static_cast<UINT>(WM_CREATE)) << "sent before CreateWindowExA returns";
    ShowWindow(hwnd, SW_SHOW);
    EXPECT_EQ(Recorder::Msgs().back(), static_cast<UINT>(WM_ACTIVATE));

    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_LBUTTONDOWN));
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) << "PM_NOREMOVE leaves it queued";
    EXPECT_GT(GetMessageA(&msg, nullptr, 0, 0), 0);
    DispatchMessageA(&msg);
    PostQuitMessage(3);
    EXPECT_GT(GetMessageA(&msg, nullptr, 0, 0), 0);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_CLOSE)) << "queued messages come before the quit";
    DispatchMessageA(&msg);
    EXPECT_EQ(Recorder::Msgs().back(), static_cast<UINT>(WM_DESTROY));
    EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), 0);
    EXPECT_EQ(msg.wParam, 3u);
    RECT r;
    EXPECT_FALSE(GetClientRect(hwnd, &r)) << "a stale handle is refused, not followed";
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) << "never blocks";
}

}  // namespace
