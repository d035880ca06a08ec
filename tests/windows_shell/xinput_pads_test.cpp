// xinput_pads_test.cpp -- XInput pads in the Windows shell, read through a stand-in for XInputGetState: the
// keys each button and stick holds (y is up in XInput), A's click on release, the pointer, unplugging, two pads,
// and the loader's order of DLLs.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "fullscreen.h"
#include "shell_input.h"
#include "pump.h"
#include "shell_test_window.h"
#include "test_window.h"
#include "xinput_load.h"
#include "xinput_pads.h"

// The test program exports an XInputGetState of its own, for the loader to find in a module.
extern "C" __declspec(dllexport) DWORD WINAPI XInputGetState(DWORD, XINPUT_STATE*) { return ERROR_SUCCESS; }

namespace {

struct FakeSlot {
    bool connected = false;
    XINPUT_GAMEPAD pad = {};
    int asked = 0;
};
FakeSlot g_slots[XUSER_MAX_COUNT];

DWORD WINAPI FakeGetState(DWORD user, XINPUT_STATE* state) {
    if (user >= XUSER_MAX_COUNT) return ERROR_BAD_ARGUMENTS;
    ++g_slots[user].asked;
    if (!g_slots[user].connected) return ERROR_DEVICE_NOT_CONNECTED;
    state->dwPacketNumber = static_cast<DWORD>(g_slots[user].asked);
    state->Gamepad = g_slots[user].pad;
    return ERROR_SUCCESS;
}

// Whether the game sees the key down, with no keyboard key down in these tests.
bool PadsHold(int vk) { return ShellInputState().Down(vk); }

std::vector<MSG> g_clicks;  // the left button's messages the window got

LRESULT CALLBACK Recorder(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_LBUTTONDOWN || m == WM_LBUTTONUP) {
        MSG msg = {};
        msg.message = m;
        msg.lParam = l;
        g_clicks.push_back(msg);
    }
    return DefWindowProcA(h, m, w, l);
}

// The game's six keys as a string of the held ones: U D L R E(nter) X (Escape).
const int kGameKeys[] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_RETURN, VK_ESCAPE};
const char kKeyNames[] = "UDLREX";

// The keys as the game reads them in a tick, through the shell: the loop's pass reads the pads (at most once per
// millisecond of the clock), the tick then reads the keys.
std::string GameReads() {
    Sleep(2);
    MSG msg;
    ShellPeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE);
    std::string held;
    for (int i = 0; i < 6; ++i)
        if (ShellGetAsyncKeyState(kGameKeys[i]) & 0x8000) held += kKeyNames[i];
    qvtest::DispatchQueued();
    return held;
}

class XInputPads : public ::testing::Test {
protected:
    void SetUp() override {
        for (FakeSlot& s : g_slots) s = FakeSlot();
        g_slots[0].connected = true;
        g_clicks.clear();
        WNDCLASSEXA wc = {};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = Recorder;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "QvPadTest";
        RegisterClassExA(&wc);
        // Off the pointer's way: the real pointer is parked outside the window.
        hwnd_ = CreateWindowExA(0, "QvPadTest", "pads", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300, nullptr, nullptr,
                                wc.hInstance, nullptr);
        ASSERT_NE(hwnd_, nullptr);
        SetForegroundWindow(hwnd_);
        GetCursorPos(&pointerBefore_);
        SetCursorPos(20, 20);
        qvtest::DispatchQueued();
        ASSERT_EQ(GetForegroundWindow(), hwnd_);
        XInputPadsStart(hwnd_, FakeGetState);
        PollAt(0);  // pad 0 found at rest
    }
    void TearDown() override {
        XInputPadsStart(nullptr, nullptr);
        DestroyWindow(hwnd_);
        // Where it was: the pointer crossing into a window makes Wine read the keys afresh from the X server, which
        // would let go of the keys that the later tests inject.
        SetCursorPos(pointerBefore_.x, pointerBefore_.y);
    }
    // One reading of the pads at `now` ms of a clock of the test's own, the posted messages dispatched.
    static void PollAt(DWORD now) {
        XInputPadsPoll(now);
        qvtest::DispatchQueued();
    }
    static POINT Pointer() {
        POINT p = {-1, -1};
        ShellGetCursorPos(&p);
        return p;
    }
    HWND hwnd_ = nullptr;
    POINT pointerBefore_ = {};
};

TEST_F(XInputPads, EachButtonAndTheLeftStickHoldTheirKey) {
    struct Case {
        const char* what;
        WORD buttons;
        SHORT lx, ly, rx, ry;
        const char* keys;
    } cases[] = {
        {"nothing", 0, 0, 0, 0, 0, ""},
        {"d-pad up", XINPUT_GAMEPAD_DPAD_UP, 0, 0, 0, 0, "U"},
        {"d-pad down", XINPUT_GAMEPAD_DPAD_DOWN, 0, 0, 0, 0, "D"},
        {"d-pad left", XINPUT_GAMEPAD_DPAD_LEFT, 0, 0, 0, 0, "L"},
        {"d-pad right", XINPUT_GAMEPAD_DPAD_RIGHT, 0, 0, 0, 0, "R"},
        {"A", XINPUT_GAMEPAD_A, 0, 0, 0, 0, "U"},
        {"B", XINPUT_GAMEPAD_B, 0, 0, 0, 0, "E"},
        {"Start", XINPUT_GAMEPAD_START, 0, 0, 0, 0, "E"},
        {"Back", XINPUT_GAMEPAD_BACK, 0, 0, 0, 0, "X"},
        {"X, Y and the shoulders", XINPUT_GAMEPAD_X | XINPUT_GAMEPAD_Y | XINPUT_GAMEPAD_LEFT_SHOULDER, 0, 0, 0, 0, ""},
        {"stick left past half", 0, -16384, 0, 0, 0, "L"},
        {"stick right past half", 0, 16384, 0, 0, 0, "R"},
        {"stick right short of half", 0, 16383, 0, 0, 0, ""},
        {"stick down (negative in XInput)", 0, 0, -20000, 0, 0, "D"},
        {"stick fully down", 0, 0, -32768, 0, 0, "D"},
        {"stick up is no key", 0, 0, 32767, 0, 0, ""},
        {"the right stick is no key", 0, 0, 0, 32767, -32768, ""},
        {"d-pad and stick together", XINPUT_GAMEPAD_DPAD_UP, 20000, -20000, 0, 0, "UDR"},
    };
    for (const Case& c : cases) {
        g_slots[0].pad = {c.buttons, 0, 0, c.lx, c.ly, c.rx, c.ry};
        EXPECT_EQ(GameReads(), c.keys) << c.what;
        g_slots[0].pad = {};
        EXPECT_EQ(GameReads(), "") << c.what << ", let go";
    }
    EXPECT_TRUE(g_clicks.size() == 2) << "only A's release clicked";
}

TEST_F(XInputPads, TheStickLetsGoOnlyBelowAThird) {
    const struct {
        SHORT lx;
        const char* keys;
    } steps[] = {{16000, ""}, {16384, "R"},  {11000, "R"},  {10922, ""},
                 {16000, ""}, {-16384, "L"}, {-10923, "L"}, {-10000, ""}};
    for (const auto& s : steps) {
        g_slots[0].pad.sThumbLX = s.lx;
        EXPECT_EQ(GameReads(), s.keys) << "at " << s.lx;
    }
}

TEST_F(XInputPads, AHoldsUpAndClicksWhenLetGoAtThePointerUnlessTheSceneKeysChangedMeanwhile) {
    g_slots[0].pad.wButtons = XINPUT_GAMEPAD_A;
    EXPECT_EQ(GameReads(), "U");
    EXPECT_TRUE(g_clicks.empty()) << "no click while A is down";
    g_slots[0].pad.wButtons = 0;
    EXPECT_EQ(GameReads(), "") << "the click comes with Up let go: no hop when it starts play";
    ASSERT_EQ(g_clicks.size(), 2u);
    EXPECT_EQ(g_clicks[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_EQ(g_clicks[1].message, static_cast<UINT>(WM_LBUTTONUP));
    // At the real pointer (20, 20 on the screen), in the window's client coordinates.
    EXPECT_EQ(static_cast<short>(LOWORD(g_clicks[0].lParam)), 20 - 100);

    // Back during a jump: the game sees Escape change and leaves for the title, where A let go clicks nothing.
    for (WORD sceneKey : {WORD(XINPUT_GAMEPAD_BACK), WORD(XINPUT_GAMEPAD_START)}) {
        g_clicks.clear();
        g_slots[0].pad.wButtons = XINPUT_GAMEPAD_A;
        GameReads();
        g_slots[0].pad.wButtons = XINPUT_GAMEPAD_A | sceneKey;
        GameReads();
        g_slots[0].pad.wButtons = XINPUT_GAMEPAD_A;
        GameReads();
        g_slots[0].pad.wButtons = 0;
        GameReads();
        EXPECT_TRUE(g_clicks.empty()) << "a scene key changed during the hold: " << sceneKey;
    }
}

TEST_F(XInputPads, AnUnpluggedPadLetsGoAndIsFoundAgainWithinASecond) {
    g_slots[0].pad.wButtons = XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_DPAD_RIGHT;
    PollAt(1000);
    EXPECT_TRUE(PadsHold(VK_RIGHT));
    g_slots[0].connected = false;
    PollAt(1016);
    EXPECT_FALSE(PadsHold(VK_RIGHT));
    EXPECT_FALSE(PadsHold(VK_UP));
    EXPECT_TRUE(g_clicks.empty()) << "unplugging with A down is no click";
    // An empty slot is asked once a second, not once a tick.
    const int asked = g_slots[0].asked;
    g_slots[0].connected = true;
    PollAt(1032);
    PollAt(2000);
    EXPECT_EQ(g_slots[0].asked, asked);
    EXPECT_FALSE(PadsHold(VK_RIGHT));
    PollAt(2016);
    EXPECT_TRUE(PadsHold(VK_RIGHT)) << "plugged in again";
    g_slots[0].pad.wButtons = 0;
    PollAt(2032);
    EXPECT_TRUE(g_clicks.empty()) << "A was already down when the pad came back";
    // Unplugged with A down, back with A up: the press before is forgotten.
    g_slots[0].pad.wButtons = XINPUT_GAMEPAD_A;
    PollAt(2048);
    g_slots[0].connected = false;
    PollAt(2064);
    g_slots[0].connected = true;
    g_slots[0].pad.wButtons = 0;
    PollAt(3100);
    EXPECT_TRUE(g_clicks.empty()) << "the release of an A pressed before the unplug";
}

TEST_F(XInputPads, EmptySlotsAreAskedOnceASecondAndNeverTwoInOnePass) {
    // Slot 0 has a pad; 1 to 3 are empty. The pad is asked every pass, an empty slot at most one per pass.
    std::vector<int> before(XUSER_MAX_COUNT);
    int emptyAsks = 0;
    for (DWORD t = 16; t <= 4000; t += 16) {
        for (int i = 0; i < XUSER_MAX_COUNT; ++i) before[i] = g_slots[i].asked;
        PollAt(t);
        EXPECT_EQ(g_slots[0].asked, before[0] + 1) << "at " << t;
        int asked = 0;
        for (int i = 1; i < XUSER_MAX_COUNT; ++i) asked += g_slots[i].asked - before[i];
        EXPECT_LE(asked, 1) << "at " << t;
        emptyAsks += asked;
    }
    // About 4 seconds: each of the three empty slots about four times.
    EXPECT_GE(emptyAsks, 9);
    EXPECT_LE(emptyAsks, 12);
}

TEST_F(XInputPads, TwoPadsHoldTheirKeysTogether) {
    g_slots[2].connected = true;
    XInputPadsStart(hwnd_, FakeGetState);  // both there from the start
    GameReads();
    g_slots[0].pad.wButtons = XINPUT_GAMEPAD_DPAD_RIGHT;
    g_slots[2].pad.wButtons = XINPUT_GAMEPAD_DPAD_RIGHT | XINPUT_GAMEPAD_A;
    EXPECT_EQ(GameReads(), "UR");
    g_slots[0].pad.wButtons = 0;
    EXPECT_EQ(GameReads(), "UR") << "the other pad still holds Right";
    g_slots[2].connected = false;
    EXPECT_EQ(GameReads(), "") << "unplugged";
}

TEST_F(XInputPads, ASticksMovesAPointerOfTheShellsOwnAndTheRealMouseTakesItBack) {
    PollAt(0);
    EXPECT_EQ(Pointer().x, 20) << "the real pointer while no stick moved";
    // Full tilt right for half a second from the centre (the real pointer is outside): half the client width.
    g_slots[0].pad.sThumbLX = 32767;
    for (DWORD t = 0; t <= 500; t += 16) PollAt(t);
    POINT p = Pointer();
    EXPECT_NEAR(p.x, 100 + 200 + 196, 2) << "a client width a second";  // 496 ms of push
    EXPECT_EQ(p.y, 100 + 150);
    POINT real = {};
    GetCursorPos(&real);
    EXPECT_EQ(real.x, 20) << "the system's pointer never moves";
    // Up is positive in XInput: the pointer goes up, and stops at the client's edge.
    g_slots[0].pad = {};
    g_slots[0].pad.sThumbRY = 32767;
    for (DWORD t = 516; t <= 1500; t += 16) PollAt(t);
    p = Pointer();
    EXPECT_EQ(p.y, 100) << "clamped at the top";
    EXPECT_NEAR(p.x, 496, 2);
    // Inside the deadzone nothing moves.
    g_slots[0].pad.sThumbRY = -6000;
    for (DWORD t = 1516; t <= 2000; t += 16) PollAt(t);
    EXPECT_EQ(Pointer().y, 100);
    // The click lands where the pad's pointer is.
    g_slots[0].pad.wButtons = XINPUT_GAMEPAD_A;
    PollAt(2016);
    g_slots[0].pad.wButtons = 0;
    PollAt(2032);
    ASSERT_EQ(g_clicks.size(), 2u);
    EXPECT_NEAR(static_cast<short>(LOWORD(g_clicks[0].lParam)), 396, 2);
    EXPECT_EQ(static_cast<short>(HIWORD(g_clicks[0].lParam)), 0);
    // The player's hand on the mouse.
    SetCursorPos(30, 40);
    PollAt(2048);
    p = Pointer();
    EXPECT_EQ(p.x, 30);
    EXPECT_EQ(p.y, 40);
}

TEST_F(XInputPads, AWindowInTheBackgroundGetsNothingFromThePads) {
    g_slots[0].pad.wButtons = XINPUT_GAMEPAD_A;
    PollAt(0);
    ASSERT_TRUE(PadsHold(VK_UP));
    HWND other = CreateWindowExA(0, "QvPadTest", "other", WS_POPUP | WS_VISIBLE, 600, 100, 100, 100, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    SetForegroundWindow(other);
    qvtest::DispatchQueued();
    ASSERT_EQ(GetForegroundWindow(), other);
    PollAt(16);
    EXPECT_FALSE(PadsHold(VK_UP));
    g_slots[0].pad.wButtons = 0;
    PollAt(32);
    EXPECT_TRUE(g_clicks.empty()) << "A let go in the background";
    DestroyWindow(other);
}

// The pads make no key messages, so Start beside the keyboard's Alt is Enter to the game and never the toggle.
// (A popup: Alt let go alone would open a system menu's modal loop.)
TEST(XInputPadsAndFullscreen, StartBesideAHeldAltIsEnterNeverTheToggle) {
    HWND hwnd =
        shelltest::OpenShellWindow("QvPadFullscreenTest", DefWindowProcA, 0, WS_VISIBLE | WS_POPUP, 50, 40, 400, 300);
    ASSERT_NE(hwnd, nullptr);
    if (!shelltest::TakeKeyboard(hwnd)) GTEST_SKIP() << "the window did not get the keyboard";
    for (FakeSlot& slot : g_slots) slot = FakeSlot();
    g_slots[0].connected = true;
    XInputPadsStart(hwnd, FakeGetState);
    testwin::KeyDown(VK_MENU);
    GameReads();
    g_slots[0].pad.wButtons = XINPUT_GAMEPAD_START;
    EXPECT_EQ(GameReads(), "E");
    Sleep(50);
    qvtest::DispatchQueued();
    EXPECT_FALSE(IsFullscreen());
    g_slots[0].pad.wButtons = 0;
    GameReads();
    testwin::KeyUp(VK_MENU);
    qvtest::DispatchQueued();
    XInputPadsStart(nullptr, nullptr);
    DestroyWindow(hwnd);
}

// LoadLibraryW for the loader, with the DLLs each case has: a present one is this program (which exports an
// XInputGetState), one without the call is kernel32.
struct Dlls {
    bool newer, older, newerLacksTheCall;
};
Dlls g_dlls;
std::vector<std::wstring> g_asked;

HMODULE WINAPI FakeLoad(LPCWSTR name) {
    g_asked.push_back(name);
    const std::wstring n = name;
    if (n == L"xinput1_4.dll" && g_dlls.newerLacksTheCall) return LoadLibraryW(L"kernel32.dll");
    const bool present = n == L"xinput1_4.dll" ? g_dlls.newer : n == L"xinput9_1_0.dll" ? g_dlls.older : false;
    return present ? GetModuleHandleW(nullptr) : nullptr;
}

TEST(XInputLoad, TheNewerDllFirstThenTheOlderAndWithNeitherNoPads) {
    const auto own = reinterpret_cast<XInputGetStateProc>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(nullptr), "XInputGetState")));
    ASSERT_NE(own, nullptr);
    struct Case {
        const char* what;
        Dlls dlls;
        std::vector<std::wstring> asked;
        bool found;
    } cases[] = {
        {"both", {true, true, false}, {L"xinput1_4.dll"}, true},
        {"only the older", {false, true, false}, {L"xinput1_4.dll", L"xinput9_1_0.dll"}, true},
        {"the newer without the call", {false, true, true}, {L"xinput1_4.dll", L"xinput9_1_0.dll"}, true},
        {"neither", {false, false, false}, {L"xinput1_4.dll", L"xinput9_1_0.dll"}, false},
    };
    for (const Case& c : cases) {
        g_dlls = c.dlls;
        g_asked.clear();
        const XInputGetStateProc got = LoadXInputGetState(FakeLoad);
        EXPECT_EQ(g_asked, c.asked) << c.what;
        EXPECT_EQ(got, c.found ? own : nullptr) << c.what;
    }
    // Without a pad reader the shell reads the keyboard alone.
    XInputPadsStart(nullptr, LoadXInputGetState(FakeLoad));
    EXPECT_EQ(ShellGetAsyncKeyState(VK_UP) & 0x8000, 0);
    POINT p = {};
    EXPECT_TRUE(ShellGetCursorPos(&p));
}

}  // namespace
