// key_messages_test.cpp -- keyboard and mouse buttons as the window gets them: posted WM_KEYDOWN / WM_KEYUP
// with the keystroke flags in lParam, button messages with the client position and the buttons held, and the
// message-range filter of PeekMessageA. (The asynchronous key state is checked in layer_test.cpp: under Wine
// the display's own keyboard state overwrites that of injected keys.)
#include "message_record.h"
#include "test_window.h"

using namespace user32test;

namespace {

class KeyMessages : public ::testing::Test {
protected:
    void SetUp() override {
        hwnd_ = testwin::Open(640, 480, RecordingProc);
        ASSERT_NE(hwnd_, nullptr);
        ShowWindow(hwnd_, SW_SHOW);
        Pump();
        Record().clear();
    }
    void TearDown() override { testwin::Close(); }
    HWND hwnd_ = nullptr;
};

// The keys the game reads, with the scan code a keyboard sends and whether it comes from the extended keys.
struct KeyCase {
    const char* name;
    int vk;
    unsigned scan;
    bool extended;
};
const KeyCase kGameKeys[] = {
    {"Left", VK_LEFT, 0x4B, true}, {"Up", VK_UP, 0x48, true},         {"Right", VK_RIGHT, 0x4D, true},
    {"Down", VK_DOWN, 0x50, true}, {"Enter", VK_RETURN, 0x1C, false}, {"Escape", VK_ESCAPE, 0x01, false},
};

LPARAM Keystroke(const KeyCase& k, bool wasDown, bool up) {
    unsigned long v =
        1 | (k.scan << 16) | (k.extended ? 1ul << 24 : 0) | (wasDown ? 1ul << 30 : 0) | (up ? 1ul << 31 : 0);
    return static_cast<LPARAM>(v);
}

TEST_F(KeyMessages, KeysArePostedWithTheKeystrokeFlags) {
    for (const KeyCase& k : kGameKeys) {
        Record().clear();
        testwin::KeyDown(k.vk);
        MSG msg;
        ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) << k.name;
        EXPECT_TRUE(Record().empty()) << k.name << ": posted, so nothing reached the procedure yet";
        testwin::KeyDown(k.vk);  // the keyboard's auto-repeat
        Pump();
        testwin::KeyUp(k.vk);
        Pump();

        const std::vector<Seen> down = Only(WM_KEYDOWN), up = Only(WM_KEYUP);
        ASSERT_EQ(down.size(), 2u) << k.name;
        ASSERT_EQ(up.size(), 1u) << k.name;
        for (const Seen& s : Record()) EXPECT_FALSE(s.sent) << k.name << " " << s;
        EXPECT_EQ(down[0].wParam, static_cast<WPARAM>(k.vk));
        EXPECT_EQ(up[0].wParam, static_cast<WPARAM>(k.vk));
        EXPECT_EQ(down[0].lParam, Keystroke(k, false, false)) << k.name << " " << down[0];
        // A repeat has the previous-state bit (30) set on the system; Wine leaves it clear for injected input,
        // so only the other bits are compared here.
        const LPARAM previous = static_cast<LPARAM>(1ul << 30);
        EXPECT_EQ(down[1].lParam & ~previous, Keystroke(k, true, false) & ~previous) << k.name << " " << down[1];
        EXPECT_EQ(up[0].lParam, Keystroke(k, true, true)) << k.name << " " << up[0];
    }
}

TEST_F(KeyMessages, ButtonsArePostedWithTheClientPositionAndTheButtonsHeld) {
    const WPARAM kLeft = 0x0001, kRight = 0x0002;  // MK_LBUTTON, MK_RBUTTON
    testwin::ButtonDown(0, 100, 50);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_TRUE(Record().empty()) << "posted: " << Trace();
    Pump();
    testwin::ButtonDown(1, 101, 51);
    Pump();
    testwin::ButtonUp(0, 639, 479);
    Pump();
    testwin::ButtonUp(1, 0, 0);
    Pump();
    const std::vector<Seen> ld = Only(WM_LBUTTONDOWN), lu = Only(WM_LBUTTONUP), rd = Only(WM_RBUTTONDOWN),
                            ru = Only(WM_RBUTTONUP);
    ASSERT_EQ(ld.size(), 1u) << Trace();
    ASSERT_EQ(lu.size(), 1u) << Trace();
    ASSERT_EQ(rd.size(), 1u) << Trace();
    ASSERT_EQ(ru.size(), 1u) << Trace();
    EXPECT_EQ(ld[0].lParam, MAKELPARAM(100, 50)) << ld[0];
    EXPECT_EQ(rd[0].lParam, MAKELPARAM(101, 51)) << rd[0];
    EXPECT_EQ(lu[0].lParam, MAKELPARAM(639, 479)) << lu[0];
    EXPECT_EQ(ru[0].lParam, MAKELPARAM(0, 0)) << ru[0];
    EXPECT_EQ(ld[0].wParam, kLeft) << ld[0];
    EXPECT_EQ(rd[0].wParam, kLeft | kRight) << rd[0];
    EXPECT_EQ(lu[0].wParam, kRight) << "the buttons still held: " << lu[0];
    EXPECT_EQ(ru[0].wParam, 0u) << ru[0];
    for (const Seen& m : Record()) EXPECT_FALSE(m.sent) << m;
}

TEST_F(KeyMessages, PeekMessageTakesOnlyMessagesInsideTheFilter) {
    testwin::KeyDown(VK_RIGHT);
    testwin::KeyUp(VK_RIGHT);
    MSG msg;
    // Nothing of the range waits: the keys stay queued.
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_LBUTTONDOWN, WM_RBUTTONUP, PM_REMOVE));
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_KEYUP, WM_KEYUP, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_KEYUP)) << "the later message, because it is the one asked for";
    EXPECT_EQ(msg.hwnd, hwnd_);
    ASSERT_TRUE(PeekMessageA(&msg, hwnd_, WM_KEYDOWN, WM_KEYUP, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_KEYDOWN));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(VK_RIGHT));
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_KEYDOWN, WM_KEYUP, PM_REMOVE));

    // WM_QUIT comes before any input waiting, whatever the filter.
    testwin::KeyDown(VK_ESCAPE);
    testwin::KeyUp(VK_ESCAPE);
    PeekMessageA(&msg, nullptr, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE);  // the keys reach the queue
    PostQuitMessage(7);
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_KEYUP, WM_KEYUP, PM_NOREMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT)) << "before the keys, and outside the filter";
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) << "PM_NOREMOVE left it";
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 7u);
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_KEYDOWN)) << "the quit is taken once; the keys still wait";
    Pump();
}

}  // namespace
