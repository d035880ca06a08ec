// layer_test.cpp -- USER32 where only our side can be checked: a class without a procedure is refused, and a
// key's auto-repeat carries the previous-state bit (Wine's injected repeats do not; docs/conformance.md).
#include "message_record.h"
#include "test_window.h"

using namespace user32test;

namespace {

TEST(User32Layer, AClassWithoutAProcedureIsRefused) {
    testwin::Close();
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpszClassName = "QvNoProcedure";
    EXPECT_EQ(RegisterClassExA(&wc), 0);
    EXPECT_EQ(CreateWindowExA(0, "QvNoProcedure", "x", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr),
              nullptr);
}

TEST(User32Layer, AutoRepeatSetsThePreviousStateBit) {
    Record().clear();
    HWND hwnd = testwin::Open(640, 480, RecordingProc);
    ASSERT_NE(hwnd, nullptr);
    ShowWindow(hwnd, SW_SHOW);
    testwin::KeyDown(VK_RIGHT);
    Pump();
    testwin::KeyDown(VK_RIGHT);
    Pump();
    testwin::KeyUp(VK_RIGHT);
    Pump();
    const std::vector<Seen> down = Only(WM_KEYDOWN);
    ASSERT_EQ(down.size(), 2u) << Trace();
    EXPECT_EQ(static_cast<unsigned long>(down[0].lParam) >> 30 & 1, 0u) << down[0];
    EXPECT_EQ(static_cast<unsigned long>(down[1].lParam) >> 30 & 1, 1u) << down[1];
    testwin::Close();
}

}  // namespace
