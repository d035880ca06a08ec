// subset_test.cpp -- USER32 where only our side can be checked (docs/conformance.md): a class without a
// procedure is refused, a key's auto-repeat carries the previous-state bit, the asynchronous key state follows
// the keys, and GetMessageA on an empty queue waits in the backend's virtual time.
#include "message_record.h"
#include "test_window.h"
#include "test_window_headless.h"

using namespace user32test;

namespace {

TEST(User32Layer, AClassWithoutAProcedureIsRefused) {
    testwin::Close();
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpszClassName = "QvNoProcedure";
    EXPECT_EQ(RegisterClassExA(&wc), 0);
    EXPECT_EQ(CreateWindowExA(0, "QvNoProcedure", "x", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST(User32Layer, AutoRepeatSetsThePreviousStateBitAndTheKeyStateFollows) {
    Record().clear();
    HWND hwnd = testwin::Open(640, 480, RecordingProc);
    ASSERT_NE(hwnd, nullptr);
    ShowWindow(hwnd, SW_SHOW);
    EXPECT_EQ(GetAsyncKeyState(VK_RIGHT) & 0x8000, 0);
    testwin::KeyDown(VK_RIGHT);
    Pump();
    EXPECT_NE(GetAsyncKeyState(VK_RIGHT) & 0x8000, 0) << "down";
    testwin::KeyDown(VK_RIGHT);
    Pump();
    EXPECT_NE(GetAsyncKeyState(VK_RIGHT) & 0x8000, 0) << "still down";
    testwin::KeyUp(VK_RIGHT);
    Pump();
    EXPECT_EQ(GetAsyncKeyState(VK_RIGHT) & 0x8000, 0) << "up";
    const std::vector<Seen> down = Only(WM_KEYDOWN);
    ASSERT_EQ(down.size(), 2u) << Trace();
    EXPECT_EQ(static_cast<unsigned long>(down[0].lParam) >> 30 & 1, 0u) << down[0];
    EXPECT_EQ(static_cast<unsigned long>(down[1].lParam) >> 30 & 1, 1u) << down[1];
    // A key let go that was held before the window had the keyboard: its key-up still comes, as the system's.
    testwin::KeyUp(VK_LEFT);
    Pump();
    const std::vector<Seen> up = Only(WM_KEYUP);
    ASSERT_EQ(up.size(), 2u) << Trace();
    EXPECT_EQ(up[1].wParam, static_cast<WPARAM>(VK_LEFT)) << up[1];
    testwin::Close();
}

// GetMessageA with nothing queued waits in the backend until the next scripted step, or the time limit's close:
// the clock jumps to that time in a wait or two, where a loop that only pumped would pass a millisecond a time.
TEST(User32Layer, GetMessageWaitsForTheNextStepInVirtualTime) {
    struct Case {
        const char* what;
        HeadlessScript script;
        UINT message;
        uint32_t at;
    };
    HeadlessScript key;
    key.KeyDown(500, VK_SPACE);
    HeadlessScript limit;
    limit.timeLimit = 2000;
    for (const Case& c : {Case{"a key", key, static_cast<UINT>(WM_KEYDOWN), 500},
                          Case{"the time limit", limit, static_cast<UINT>(WM_CLOSE), 2000}}) {
        SCOPED_TRACE(c.what);
        HWND hwnd = testwin::OpenScripted(640, 480, c.script, RecordingProc);
        ASSERT_NE(hwnd, nullptr);
        ShowWindow(hwnd, SW_SHOW);
        Pump();
        ASSERT_LT(headless::Now(), c.at);
        const uint64_t passes = headless::Passes();
        MSG msg = {};
        while (GetMessageA(&msg, nullptr, 0, 0) > 0 && msg.message != c.message) Dispatch(msg);
        EXPECT_EQ(msg.message, c.message);
        // Taken by the pass after the wait, which costs the script's millisecond.
        EXPECT_EQ(headless::Now(), c.at + 1) << "the wait ends at the step's time";
        EXPECT_LE(headless::Passes() - passes, 3u) << "waited, not pumped a millisecond a time";
        testwin::Close();
    }
}

}  // namespace
