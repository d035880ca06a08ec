// xinput_pads.cpp -- XInput pads read once per tick of the game, as pad states of the shared mapping.
#include "xinput_pads.h"

#include "fullscreen.h"
#include "pad_cursor.h"
#include "pad_keys.h"

static_assert(pad::kKeyUp == VK_UP && pad::kKeyDown == VK_DOWN && pad::kKeyLeft == VK_LEFT &&
                  pad::kKeyRight == VK_RIGHT && pad::kKeyEnter == VK_RETURN && pad::kKeyEscape == VK_ESCAPE,
              "the pad's keys are the system's virtual keys");

namespace {

// An empty slot is asked again after this long: on some systems asking an empty slot costs a device scan.
constexpr DWORD kEmptySlotRetryMs = 1000;

struct Slot {
    bool connected = false;
    bool asked = false;
    DWORD askedAt = 0;
    pad::State state;
};

struct Pads {
    HWND hwnd = nullptr;
    XInputGetStateProc getState = nullptr;
    Slot slots[XUSER_MAX_COUNT];
    pad::Pointer pointer;
};

Pads g_pads;

// XInput's buttons by the mapping's.
const WORD kButtonMasks[kPadButtonCount] = {
    XINPUT_GAMEPAD_A,         XINPUT_GAMEPAD_B,         XINPUT_GAMEPAD_X,       XINPUT_GAMEPAD_Y,
    XINPUT_GAMEPAD_BACK,      XINPUT_GAMEPAD_START,     XINPUT_GAMEPAD_DPAD_UP, XINPUT_GAMEPAD_DPAD_DOWN,
    XINPUT_GAMEPAD_DPAD_LEFT, XINPUT_GAMEPAD_DPAD_RIGHT};

// XInput's sticks read up as positive, the mapping's down; full tilt up (32767) is then -32767, and full down
// (-32768) is clamped to 32767.
int Down(SHORT up) { return up == -32768 ? 32767 : -up; }

// Applies what the pad reports; true when A was let go with its click armed.
bool Apply(pad::State* s, const XINPUT_GAMEPAD& g) {
    bool click = false;
    for (int b = 0; b < kPadButtonCount; ++b)
        click = pad::SetButton(s, b, (g.wButtons & kButtonMasks[b]) != 0) || click;
    pad::SetAxis(s, kPadLeftX, g.sThumbLX);
    pad::SetAxis(s, kPadLeftY, Down(g.sThumbLY));
    pad::SetAxis(s, kPadRightX, g.sThumbRX);
    pad::SetAxis(s, kPadRightY, Down(g.sThumbRY));
    return click;
}

// Asks one slot, unless it is empty and was asked lately. True when A's click is due.
bool Read(Slot* slot, DWORD userIndex, DWORD now, bool focused) {
    if (!slot->connected && slot->asked && now - slot->askedAt < kEmptySlotRetryMs) return false;
    slot->asked = true;
    slot->askedAt = now;
    XINPUT_STATE x = {};
    if (g_pads.getState(userIndex, &x) != ERROR_SUCCESS) {
        slot->connected = false;
        slot->state = pad::State();  // what it held is let go, and a half-made click is dropped
        return false;
    }
    const bool found = !slot->connected;
    slot->connected = true;
    if (focused) {
        const bool click = Apply(&slot->state, x.Gamepad);
        if (found) slot->state.clickArmed = false;  // an A already down when the pad is found is no press of it
        return click;
    }
    // Away from the game the pad holds nothing, and the release this makes clicks nothing.
    slot->state.clickArmed = false;
    Apply(&slot->state, XINPUT_GAMEPAD{});
    return false;
}

pad::Area GameArea() {
    const RECT r = ShellClientOnScreen(g_pads.hwnd);
    return pad::Area{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void StepPointer(DWORD now, bool anyPad) {
    if (pad::Resting(&g_pads.pointer, anyPad)) return;
    POINT real = {0, 0};
    GetCursorPos(&real);
    pad::Push push;
    for (const Slot& s : g_pads.slots)
        if (s.connected) pad::AddPush(&push, pad::StickPush(s.state));
    pad::Step(&g_pads.pointer, GameArea(), real.x, real.y, now, push);
}

void Click() {
    POINT at = {0, 0};
    if (!XInputPadsPointer(&at)) GetCursorPos(&at);
    ScreenToClient(g_pads.hwnd, &at);
    const LPARAM where = MAKELPARAM(at.x, at.y);
    PostMessageA(g_pads.hwnd, WM_LBUTTONDOWN, MK_LBUTTON, where);
    PostMessageA(g_pads.hwnd, WM_LBUTTONUP, 0, where);
}

}  // namespace

void XInputPadsStart(HWND hwnd, XInputGetStateProc getState) {
    g_pads = Pads();
    g_pads.hwnd = hwnd;
    g_pads.getState = getState;
}

void XInputPadsPoll(DWORD now) {
    if (g_pads.getState == nullptr) return;
    const bool focused = g_pads.hwnd != nullptr && GetForegroundWindow() == g_pads.hwnd;
    bool click = false, anyPad = false;
    for (DWORD i = 0; i < XUSER_MAX_COUNT; ++i) {
        click = Read(&g_pads.slots[i], i, now, focused) || click;
        anyPad = anyPad || g_pads.slots[i].connected;
    }
    StepPointer(now, anyPad);
    if (click) Click();
}

bool XInputPadsHold(int vk) {
    for (const Slot& s : g_pads.slots)
        if (s.connected && pad::Holds(s.state, vk)) return true;
    return false;
}

void XInputPadsSceneKey() {
    for (Slot& s : g_pads.slots) s.state.clickArmed = false;
}

bool XInputPadsPointer(POINT* screen) {
    if (g_pads.hwnd == nullptr || !g_pads.pointer.driving) return false;
    int x = 0, y = 0;
    if (!pad::Where(g_pads.pointer, GameArea(), &x, &y)) return false;
    screen->x = x;
    screen->y = y;
    return true;
}
